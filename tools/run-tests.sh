#!/usr/bin/env bash
# Builds Mondrel and runs every test, installing what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-missing.sh cmake make g++ libgtest-dev libgmock-dev

cmake --preset debug
cmake --build --preset debug -j "$(nproc)"
ctest --preset debug
