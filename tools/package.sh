#!/usr/bin/env bash
# Builds Mondrel's packages into build/packages/, installing what is missing
# first:
#   mondrel_<version>_<architecture>.deb     the Linux program (CPack DEB)
#   Mondrel-<version>-setup.exe              the Windows installer (CPack NSIS)
#   Mondrel-<version>-windows-x86_64.zip     the Windows program in a zip
# each with the planner page, mondrel-planner.html (the web preset).
# Every package holds what the CMake install rules install; the version is
# the one of project() in CMakeLists.txt. The test command checks them
# (ctest --preset deb and --preset windows-package).
set -euo pipefail
cd "$(dirname "$0")/.."

# weston and Qt's Wayland plugin are for the package's test on Wayland.
bash tools/install-missing.sh cmake make g++ qt6-base-dev nlohmann-json3-dev libcli11-dev dpkg-dev file \
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 nsis weston qt6-wayland emscripten

jobs=$(nproc)
out=build/packages
rm -rf "$out" build/deb/packages build/windows/packages
mkdir -p "$out"

# The planner page, which both packages hold.
cmake --preset web
cmake --build --preset web -j "$jobs"
page=-DMONDREL_PLANNER_PAGE=$PWD/build/web/mondrel-planner.html

# The Linux program, optimised and hardened as Debian builds its packages
# (the deb preset).
cmake --preset deb "$page"
cmake --build --preset deb -j "$jobs"
cpack --preset deb
cp build/deb/packages/*.deb "$out/"

cmake --preset windows "$page"
cmake --build --preset windows -j "$jobs"
cpack --preset windows
cp build/windows/packages/*.exe build/windows/packages/*.zip "$out/"

echo "Packages in $out:"
ls -l "$out"
