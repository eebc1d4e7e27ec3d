#!/usr/bin/env bash
# Start-up of the Linux program beside a minimal Qt dialog (qt/probes): each
# probe starts, shows its window and quits after the first paint, on the X11
# platform. One virtual display and one session bus serve every run, as a
# desktop session would (the display does not reset between runs); the two
# probes alternate in shuffled rounds, and the script prints, for the time to
# the first paint, the whole process and the peak memory, the medians and the
# median of the per-round ratios with its interquartile range
# (tools/qt-startup-rounds.py).
#   ROUNDS (default 40) and WARMUP (default 5) set the number of rounds;
#   CSV=file keeps every round's figures.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-missing.sh cmake make g++ qt6-base-dev fonts-dejavu-core nlohmann-json3-dev libcli11-dev xvfb xauth dbus python3

cmake --preset qt-release
cmake --build --preset qt-release --target MondrelStartup MinimalDialogStartup -j "$(nproc)"
probes=build/qt-release/qt/probes

xvfb-run -a -s "-noreset -screen 0 1920x1080x24" \
  dbus-run-session -- env QT_QPA_PLATFORM=xcb \
  python3 tools/qt-startup-rounds.py "${ROUNDS:-40}" "${WARMUP:-5}" \
    "$probes/MinimalDialogStartup" "$probes/MondrelStartup" ${CSV:+"$CSV"}
