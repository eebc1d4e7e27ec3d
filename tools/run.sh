#!/usr/bin/env bash
# Builds the Linux program (Qt 6 Widgets) and starts it, installing what is
# missing first. Without a display it runs on a virtual one.
# tools/run-windows.sh starts the Windows program under Wine instead.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-missing.sh cmake make g++ qt6-base-dev fonts-dejavu-core nlohmann-json3-dev libcli11-dev

cmake --preset qt-release
cmake --build --preset qt-release --target NewMondrel -j "$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  bash tools/install-missing.sh xvfb xauth
  exec xvfb-run -a -s "-screen 0 1920x1080x24" build/qt-release/qt/mondrel
fi
exec build/qt-release/qt/mondrel
