#!/usr/bin/env bash
# Builds Mondrel and runs every test, installing what is missing first:
# the native tests with address and undefined-behaviour sanitizers, then the
# Windows program cross-compiled with mingw-w64 and tested under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-missing.sh cmake make g++ libgtest-dev libgmock-dev \
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 fonts-wine xvfb xauth

jobs=$(nproc)
cmake --preset debug
cmake --build --preset debug -j "$jobs"
ctest --preset debug

cmake --preset windows
cmake --build --preset windows -j "$jobs"
ctest --preset windows
