#!/usr/bin/env bash
# Start-up of the Linux program beside a minimal Qt dialog (qt/probes): each
# probe starts, shows its window and quits after the first paint. One display
# and one session bus serve every run, as a desktop session would (the display
# does not reset between runs); the two probes alternate in shuffled rounds,
# and the script prints, for the time to the first paint, the whole process
# and the peak memory, the medians and the median of the per-round ratios with
# its interquartile range (tools/qt-startup-rounds.py).
#   PLATFORM=xcb (default) runs on a virtual X11 display (Xvfb),
#   PLATFORM=wayland on a Wayland compositor (weston, headless).
#   ROUNDS (default 40) and WARMUP (default 5) set the number of rounds;
#   CSV=file keeps every round's figures.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-missing.sh cmake make g++ qt6-base-dev fonts-dejavu-core nlohmann-json3-dev libcli11-dev xvfb xauth dbus python3 \
  weston qt6-wayland

cmake --preset qt-release
cmake --build --preset qt-release --target MondrelStartup MinimalDialogStartup -j "$(nproc)"
probes=build/qt-release/qt/probes

rounds=(python3 tools/qt-startup-rounds.py "${ROUNDS:-40}" "${WARMUP:-5}"
  "$probes/MinimalDialogStartup" "$probes/MondrelStartup" ${CSV:+"$CSV"})
case "${PLATFORM:-xcb}" in
xcb)
  xvfb-run -a -s "-noreset -screen 0 1920x1080x24" \
    dbus-run-session -- env QT_QPA_PLATFORM=xcb "${rounds[@]}"
  ;;
wayland)
  runtime=$(mktemp -d)
  chmod 700 "$runtime"
  XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=wayland-bench --idle-time=0 \
    >"$runtime/weston.log" 2>&1 &
  weston=$!
  trap 'kill $weston 2>/dev/null; wait $weston 2>/dev/null; rm -rf "$runtime"' EXIT
  for _ in $(seq 100); do [ -S "$runtime/wayland-bench" ] && break; sleep 0.1; done
  [ -S "$runtime/wayland-bench" ] || { cat "$runtime/weston.log" >&2; exit 1; }
  XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=wayland-bench \
    dbus-run-session -- env QT_QPA_PLATFORM=wayland "${rounds[@]}"
  ;;
*)
  echo "PLATFORM is xcb or wayland, not ${PLATFORM}" >&2
  exit 2
  ;;
esac
