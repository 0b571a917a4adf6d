#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Cardwright need.
# Only what is missing is installed; works as root or through sudo.
set -euo pipefail

PACKAGES=(
  make cmake ninja-build g++ pkg-config
  clang libclang-rt-14-dev            # sanitizer and fuzzing builds
  qt6-base-dev libgl-dev              # Qt 6 Core, Gui, Widgets
  libgtest-dev libgmock-dev           # tests
  libbenchmark-dev                    # bench/
  binutils-mingw-w64-x86-64 binutils-mingw-w64-i686  # pack pictures into picture libraries
  fonts-dejavu-core                   # the text drawn on the board
)

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
