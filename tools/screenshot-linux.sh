#!/usr/bin/env bash
# Takes the README's screenshot of the Linux window: the real window on the
# X11 platform of Qt under a virtual display, pictured by the window itself
# as it first shows (qt/probes/WindowShot.cpp).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-missing.sh cmake make g++ qt6-base-dev fonts-dejavu-core nlohmann-json3-dev libcli11-dev xvfb xauth
out=${1:-docs/screenshot-linux.png}

cmake --preset qt-release
cmake --build --preset qt-release --target MondrelWindowShot -j "$(nproc)"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24" build/qt-release/qt/probes/MondrelWindowShot "$out"
echo "wrote $out"
