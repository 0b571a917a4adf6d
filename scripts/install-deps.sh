#!/usr/bin/env bash
# Installs the Debian packages that one make target needs, and only those:
#   install-deps.sh run|build|test    the program and its tests (g++, Qt, GoogleTest, the mingw
#                                     binutils that pack the card pictures, the board's font)
#   install-deps.sh sanitize|asan-test   the same suite built with clang and its sanitizers
#   install-deps.sh fuzz              the libFuzzer targets (clang)
#   install-deps.sh bench             the benchmarks (Google Benchmark)
#   install-deps.sh [all]             everything (continuous integration)
# Only what is missing is installed, as root or through sudo. When something is missing and
# cannot be installed, the script names it and stops.
set -euo pipefail

# What every build needs: the tools, Qt 6, and the build-time packing of the card pictures.
COMMON=(
  make cmake ninja-build pkg-config
  qt6-base-dev libgl-dev                             # Qt 6 Core, Gui, Widgets
  binutils-mingw-w64-x86-64 binutils-mingw-w64-i686  # pack pictures into picture libraries
  fonts-dejavu-core                                  # the text drawn on the board
)
GCC=(g++)
TESTS=(libgtest-dev libgmock-dev)
CLANG=(clang libclang-rt-14-dev)  # sanitizer and fuzzing builds
BENCH=(libbenchmark-dev libxcb1-dev)  # libxcb: the start-up benchmark watches the X server

usage() {
  echo "usage: $0 [run|build|test|sanitize|asan-test|fuzz|bench|all]" >&2
  exit 2
}

(($# <= 1)) || usage
target=${1:-all}
case "$target" in
  run | build | test) PACKAGES=("${COMMON[@]}" "${GCC[@]}" "${TESTS[@]}") ;;
  sanitize | asan-test) PACKAGES=("${COMMON[@]}" "${CLANG[@]}" "${TESTS[@]}") ;;
  fuzz) PACKAGES=("${COMMON[@]}" "${CLANG[@]}") ;;
  # The benchmark build is a full build beside them: it compiles the tests too.
  bench) PACKAGES=("${COMMON[@]}" "${GCC[@]}" "${TESTS[@]}" "${BENCH[@]}") ;;
  all) PACKAGES=("${COMMON[@]}" "${GCC[@]}" "${TESTS[@]}" "${CLANG[@]}" "${BENCH[@]}") ;;
  *) usage ;;
esac

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

cannot_install() {
  echo "'$target' needs these packages, which are missing and could not be installed: ${missing[*]}" >&2
  echo "Install them as root with: apt-get install ${missing[*]}" >&2
  exit 1
}

if [[ $(id -u) -eq 0 ]]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  cannot_install
fi

echo "Installing for '$target': ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq || cannot_install
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" || cannot_install
