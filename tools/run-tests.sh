#!/usr/bin/env bash
# Builds Mondrel and runs every test, installing what is missing first:
# the native tests with address and undefined-behaviour sanitizers, a bounded
# fuzzing run of the text readers, the Linux program on Qt with its UI tests
# (offscreen, sanitizers too), then the Windows program cross-compiled with
# mingw-w64 and tested under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-missing.sh cmake make g++ libgtest-dev libgmock-dev qt6-base-dev fonts-dejavu-core \
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 fonts-wine xvfb xauth \
  dbus at-spi2-core python3-pyatspi

jobs=$(nproc)
cmake --preset debug
cmake --build --preset debug -j "$jobs"
ctest --preset debug

# Bounded fuzzing of everything that reads typed text (clang, libFuzzer).
bash tools/install-missing.sh clang-14 libclang-rt-14-dev
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz

# The Linux program on Qt 6, its UI tests on the offscreen platform and its
# accessibility read through AT-SPI on a virtual display.
cmake --preset qt
cmake --build --preset qt -j "$jobs"
ctest --preset qt

cmake --preset windows
cmake --build --preset windows -j "$jobs"
ctest --preset windows
