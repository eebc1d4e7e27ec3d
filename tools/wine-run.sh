#!/usr/bin/env bash
# Runs a Windows program under Wine, in the project's own Wine prefix (never
# the user's) and, without a display, on a virtual X display of its own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX="${MONDREL_WINEPREFIX:-$root/build/wineprefix}"
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko installer, and a crash ends the program instead of
# waiting in the debugger.
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"

if [ ! -f "$WINEPREFIX/.mondrel-ready" ]; then
  mkdir -p "$WINEPREFIX"
  wineboot --init >/dev/null 2>&1
  # Debian's Wine leaves its own fonts out of a new prefix: without them the
  # dialog font, and with it every dialog unit, would differ.
  cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
  # Without a window manager, Wine would wait for one at every window change.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
  wineserver -w
  touch "$WINEPREFIX/.mondrel-ready"
fi

# The program's exit status is the script's; the Wine server stops with it,
# so the registry is written out and nothing lingers on the display.
run='status=0; wine "$@" || status=$?; wineserver -k 2>/dev/null || true; exit $status'
if [ -n "${DISPLAY:-}" ]; then
  bash -c "$run" wine-run "$@"
else
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$run" wine-run "$@"
fi
