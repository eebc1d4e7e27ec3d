#!/usr/bin/env bash
# The planner page's speed in Debian's Chromium, headless (tools/bench-page.mjs):
# its load to first figures against the load of mondrel-plan's report of the
# same plan, an edit and the next page of recorders on 1,000 recorders of 32
# channels, a plan of 10,000 recorders opened, and the keys that plan three
# recorders. Figures and goals: docs/benchmarks.md.
#
#   bash tools/bench-page.sh                    # MONDREL_BENCH_ROUNDS=10 by default
#   bash tools/bench-page.sh earlier-page.html  # and an earlier build of the page, in turns with it
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-missing.sh cmake make g++ nlohmann-json3-dev libcli11-dev python3 emscripten chromium nodejs
command -v npm >/dev/null || bash tools/install-missing.sh npm
cmake --preset release >/dev/null
cmake --build --preset release -j 2 --target mondrel-plan >/dev/null
npm ci --prefix web --no-audit --no-fund >/dev/null
cmake --preset web >/dev/null
cmake --build --preset web -j 2 >/dev/null
PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefix tests/web --no-audit --no-fund >/dev/null

work=build/bench-page
mkdir -p "$work"
earlier=${1:+$(realpath "$1")}
for turn in 1 2; do
  for page in "$PWD/build/web/mondrel-planner.html" ${earlier:+"$earlier"}; do
    echo "== $page, turn $turn (load average $(cut -d' ' -f1-3 /proc/loadavg))"
    MONDREL_PAGE=$page MONDREL_PLANNER=$PWD/build/release/plan/mondrel-plan \
      node tools/bench-page.mjs "$work" "${MONDREL_BENCH_ROUNDS:-10}"
  done
done
