#!/usr/bin/env bash
# Takes the README's screenshot of the real window: NewMondrel.exe under Wine
# on a virtual display, inside Wine's own desktop so that the window carries
# its caption bar. Needs the program built first (tools/run-windows.sh or the
# test command).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-missing.sh imagemagick xvfb xauth
out=${1:-docs/screenshot-windows.png}
shot=$(mktemp --suffix=.png)

display=:$((100 + RANDOM % 400))
Xvfb "$display" -screen 0 1000x720x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -f "$shot"' EXIT
export DISPLAY=$display

tools/wine-run.sh explorer /desktop=Mondrel,1000x720 build/windows/shell/NewMondrel.exe &
program=$!
sleep 10  # the prefix may be new; the window needs only a moment after that
import -window root "$shot"
WINEPREFIX="$PWD/build/wineprefix" wineserver -k || true
wait "$program" || true

# The desktop is just larger than the window: cut it to the window.
/usr/bin/convert "$shot" -trim +repage "$out"
echo "wrote $out"
