#!/usr/bin/env bash
# Takes docs/planner-page.png, the README's picture of the planner page with
# the example plan opened in it, in headless Chromium.
#   bash tools/page-picture.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-missing.sh cmake make g++ nlohmann-json3-dev libcli11-dev emscripten chromium nodejs
command -v npm >/dev/null || bash tools/install-missing.sh npm
npm ci --prefix web --no-audit --no-fund >/dev/null
cmake --preset web >/dev/null
cmake --build --preset web -j 2 >/dev/null
PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefix tests/web --no-audit --no-fund >/dev/null
# The page needs no planner for its picture; the tests' module asks for one.
MONDREL_PAGE=$PWD/build/web/mondrel-planner.html MONDREL_PLANNER=/bin/false node tools/page-picture.mjs docs/planner-page.png
echo "docs/planner-page.png"
