#!/usr/bin/env bash
# Builds Mondrel and runs every test, installing what is missing first: the
# formatting check, the native tests with address and undefined-behaviour
# sanitizers, a bounded fuzzing run of the text readers, the Linux program on
# Qt with its UI tests (offscreen, sanitizers too), then the Windows program
# cross-compiled with mingw-w64 and tested under Wine, the planner page in
# headless Chromium, and last the packages:
# the Debian package and the Windows installer as tools/package.sh builds them.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-missing.sh cmake make g++ libgtest-dev libgmock-dev qt6-base-dev fonts-dejavu-core \
  nlohmann-json3-dev libcli11-dev jq python3 groff-base chromium python3-html5lib poppler-utils \
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 fonts-wine xvfb xauth \
  dbus at-spi2-core python3-pyatspi python3-pil weston qt6-wayland xdotool

# Every C++ source follows the project's style.
bash tools/check-format.sh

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
# accessibility read through AT-SPI on a virtual X display and on a headless
# weston.
cmake --preset qt
cmake --build --preset qt -j "$jobs"
ctest --preset qt

cmake --preset windows
cmake --build --preset windows -j "$jobs"
ctest --preset windows

# The planner page: its script's modules bundled by esbuild and checked by
# ESLint and Prettier (npm, the versions of web/package-lock.json), the
# planner compiled to WebAssembly with Debian's Emscripten, then the page
# opened from its file in Debian's Chromium, headless, and driven by
# puppeteer-core with axe-core (npm, the versions of
# tests/web/package-lock.json; no browser is downloaded), its figures and
# outputs held against mondrel-plan of the debug build above.
bash tools/install-missing.sh emscripten chromium nodejs
command -v npm >/dev/null || bash tools/install-missing.sh npm
npm ci --prefix web --no-audit --no-fund
cmake --preset web
cmake --build --preset web -j "$jobs"
PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefix tests/web --no-audit --no-fund
ctest --preset web

# The packages as users get them: the Debian package through lintian,
# desktop-file-validate and appstreamcli and its program run unpacked, the
# icon's files against their SVG, and the Windows installer under Wine.
bash tools/install-missing.sh lintian desktop-file-utils appstream xdotool x11-utils librsvg2-bin python3-pil inotify-tools
bash tools/package.sh
ctest --preset deb
ctest --preset windows-package
