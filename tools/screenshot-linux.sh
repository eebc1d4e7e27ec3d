#!/usr/bin/env bash
# Takes the README's screenshots of the Linux window: the real window on the
# X11 platform of Qt under a virtual display, pictured by the window itself
# as it first shows (qt/probes/WindowShot.cpp), at the given scale factor.
#   bash tools/screenshot-linux.sh            # scale 1, docs/screenshot-linux.png
#   bash tools/screenshot-linux.sh 2          # scale 2, docs/screenshot-linux-2x.png
#   bash tools/screenshot-linux.sh 1.5 FILE
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-missing.sh cmake make g++ qt6-base-dev fonts-dejavu-core nlohmann-json3-dev libcli11-dev xvfb xauth
scale=${1:-1}
if ! [[ $scale =~ ^[0-9]+([.][0-9]+)?$ ]]; then
  echo "usage: $0 [SCALE] [FILE]" >&2
  exit 2
fi
if [ "$scale" = 1 ]; then default=docs/screenshot-linux.png; else default=docs/screenshot-linux-${scale}x.png; fi
out=${2:-$default}

cmake --preset qt-release
cmake --build --preset qt-release --target MondrelWindowShot -j "$(nproc)"
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale xvfb-run -a -s "-noreset -screen 0 2560x1600x24" \
  build/qt-release/qt/probes/MondrelWindowShot "$out"
echo "wrote $out"
