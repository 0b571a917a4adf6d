#!/usr/bin/env bash
# Checks install-deps.sh against stand-ins for dpkg-query, id and apt-get (nothing is installed):
# each target asks for what it needs and nothing else, and a missing package that cannot be
# installed is named the same way whether there is no root or the install fails.
set -uo pipefail
script=$(cd "$(dirname "$0")" && pwd)/install-deps.sh
bash=$(command -v bash)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stubs=$work/bin
mkdir -p "$stubs"
cat >"$stubs/dpkg-query" <<'STUB'
#!/bin/bash
package=${!#}
echo "$package" >>"$WORK/queried"
for m in $MISSING; do [[ $m == "$package" ]] && exit 1; done
printf 'install ok installed'
STUB
cat >"$stubs/id" <<'STUB'
#!/bin/bash
echo "$FAKE_UID"
STUB
cat >"$stubs/apt-get" <<'STUB'
#!/bin/bash
echo "$*" >>"$WORK/apt"
exit "$APT_STATUS"
STUB
chmod +x "$stubs"/*

failures=0
# run TARGET UID MISSING APT_STATUS: the script's status, output in $work/out
run() {
  rm -f "$work/queried" "$work/apt" "$work/out"
  WORK=$work FAKE_UID=$2 MISSING=$3 APT_STATUS=$4 PATH=$stubs "$bash" "$script" $1 >"$work/out" 2>&1
}
expect() { # description, condition
  if ! eval "$2"; then
    echo "FAILED: $1" >&2
    sed 's/^/  | /' "$work/out" >&2
    failures=$((failures + 1))
  fi
}
asked() { grep -qx "$1" "$work/queried" 2>/dev/null; }

run run 1000 "libbenchmark-dev clang" 0
expect "run needs neither Google Benchmark nor clang, so their absence does not stop it" "[[ $? == 0 ]]"
expect "run asks for Qt, GoogleTest, the mingw binutils and the font" \
  "asked qt6-base-dev && asked libgtest-dev && asked binutils-mingw-w64-x86-64 && asked fonts-dejavu-core && asked g++"
expect "run does not ask for the benchmark library or clang" "! asked libbenchmark-dev && ! asked clang"

run bench 0 "libbenchmark-dev" 0
expect "bench installs Google Benchmark as root" "[[ $? == 0 ]] && grep -q 'install .*libbenchmark-dev' '$work/apt'"
expect "bench installs only what is missing" "! grep -q 'install .*qt6-base-dev' '$work/apt'"

run fuzz 0 "" 0
expect "fuzz asks for clang and its runtime, not for GoogleTest" \
  "[[ $? == 0 ]] && asked clang && asked libclang-rt-14-dev && ! asked libgtest-dev && [[ ! -e '$work/apt' ]]"

run sanitize 1000 "clang" 0
status=$?
expect "no root and no sudo: the script stops" "[[ $status == 1 ]]"
expect "and names the package and the target" "grep -q \"'sanitize' needs these packages, which are missing and could not be installed: clang\" '$work/out'"
cp "$work/out" "$work/no-root"

run sanitize 0 "clang" 100
expect "a failed install stops the script" "[[ $? == 1 ]]"
expect "with the same message" "grep -v '^Installing' '$work/out' | cmp -s - '$work/no-root'"

run all 0 "" 0
expect "all asks for every package" "asked libbenchmark-dev && asked clang && asked libgtest-dev && asked g++"

run nonsense 0 "" 0
expect "an unknown target is a usage error" "[[ $? == 2 ]]"
run "" 0 "" 0
expect "no target is every target" "[[ $? == 0 ]] && asked libbenchmark-dev && asked clang"

exit $((failures > 0))
