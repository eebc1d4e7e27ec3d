#!/usr/bin/env bash
# Start-up of the Linux program beside a minimal Qt dialog: each probe starts,
# shows its window and quits after the first paint (qt/probes). Both run on
# the X11 platform under one virtual display, measured by hyperfine.
# Prints hyperfine's table and the ratios of the means, the medians and the
# fastest runs (the least disturbed on a shared machine).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-missing.sh cmake make g++ qt6-base-dev fonts-dejavu-core nlohmann-json3-dev libcli11-dev xvfb xauth hyperfine jq

cmake --preset qt-release
cmake --build --preset qt-release --target MondrelStartup MinimalDialogStartup -j "$(nproc)"
probes=build/qt-release/qt/probes
result=$(mktemp --suffix=.json)
trap 'rm -f "$result"' EXIT

QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24" \
  hyperfine -N --warmup 5 --runs "${RUNS:-40}" --export-json "$result" \
    -n minimal-dialog "$probes/MinimalDialogStartup" \
    -n mondrel "$probes/MondrelStartup"
jq -r '.results | "mondrel / minimal dialog: mean \(.[1].mean / .[0].mean * 100 | round / 100), median \(.[1].median / .[0].median * 100 | round / 100), fastest \(.[1].min / .[0].min * 100 | round / 100)"' "$result"
