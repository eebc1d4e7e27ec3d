#!/usr/bin/env bash
# Renders the README's picture of a report: the example plan's HTML report,
# its first page as headless Chromium prints it on A4, to docs/report-page.png,
# and the whole report to build/report/report.pdf beside it.
#   bash tools/report-picture.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-missing.sh cmake make g++ nlohmann-json3-dev libcli11-dev chromium poppler-utils

cmake --preset release >/dev/null
cmake --build --preset release --target mondrel-plan -j "$(nproc)" >/dev/null
work=build/report
mkdir -p "$work"
# A fixed date, so that the picture changes only when the report does.
SOURCE_DATE_EPOCH=1765843200 build/release/plan/mondrel-plan -o "$work/report.html" plan/example-plan.json
sed -i 's|</style>|@page{size:A4}</style>|' "$work/report.html"

profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run --disable-background-networking \
  --disable-component-update --disable-sync --no-pdf-header-footer --user-data-dir="$profile" \
  --print-to-pdf="$work/report.pdf" "$PWD/$work/report.html" 2>/dev/null
pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$work/report.pdf" docs/report-page
echo "docs/report-page.png and $work/report.pdf"
