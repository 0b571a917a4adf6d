#!/usr/bin/env bash
# Checks what the make targets build: `make run` only the program and the files it reads at
# run time (the CMake target `program`), `make build` and `make test` everything.
#   test-make-targets.sh <source directory> <Ninja build directory> <ninja>
set -uo pipefail
source_dir=${1:?source directory}
build_dir=${2:?build directory}
ninja=${3:-ninja}
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The build commands each make target runs (printed, not run).
builds() {
  make -s -n -C "$source_dir" "$1" BUILD_DIR="$build_dir" JOBS=1 | grep -E '^cmake --build '
}
run_builds=$(builds run)
[[ $run_builds == "cmake --build $build_dir -j 1 --target program" ]] ||
  fail "make run builds: ${run_builds:-nothing}"
for target in build test; do
  [[ $(builds "$target") == "cmake --build $build_dir -j 1" ]] || fail "make $target does not build everything"
done

# What the target `program` makes, from an empty build directory.
commands=$("$ninja" -C "$build_dir" -t commands program) || fail "no target program"
for made in '-o cardwright' 'DECK.DLL' 'cardback.dll' 'write_games '"$build_dir" \
  "$build_dir/TESSEL.html" "$build_dir/RULES.html"; do
  grep -qF -- "$made" <<<"$commands" || fail "program does not make $made"
done
for test_part in 'tests/CMakeFiles/' '_tests' 'pictures64.dll' 'gtest'; do
  if grep -qF -- "$test_part" <<<"$commands"; then
    fail "program builds a part of the tests: $(grep -F -- "$test_part" <<<"$commands" | head -1 | cut -c1-160)"
  fi
done

((failures == 0)) && echo "make targets: all checks passed"
exit $((failures > 0))
