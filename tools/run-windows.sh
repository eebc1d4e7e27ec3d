#!/usr/bin/env bash
# Builds the Windows program NewMondrel.exe and starts it under Wine,
# installing what is missing first. The program runs in the project's own Wine
# prefix (build/wineprefix), never in the user's.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-missing.sh cmake make g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 nlohmann-json3-dev libcli11-dev \
  wine wine64 fonts-wine xvfb xauth

cmake --preset windows
cmake --build --preset windows --target NewMondrel -j "$(nproc)"
exec tools/wine-run.sh build/windows/shell/NewMondrel.exe
