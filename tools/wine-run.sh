#!/usr/bin/env bash
# Runs a Windows program under Wine, in the project's own Wine prefix (never
# the user's) and, without a display, on a virtual X display of its own.
set -euo pipefail
source "$(dirname "$0")/wine-env.sh"

# The program's exit status is the script's; the Wine server stops with it,
# so the registry is written out and nothing lingers on the display.
run='status=0; wine "$@" || status=$?; wineserver -k 2>/dev/null || true; exit $status'
if [ -n "${DISPLAY:-}" ]; then
  bash -c "$run" wine-run "$@"
else
  bash "$(dirname "$0")/on-xvfb.sh" -s 1280x1024x24 bash -c "$run" wine-run "$@"
fi
