# Sourced by the scripts that run Windows programs under Wine: the project's
# own Wine prefix (never the user's; MONDREL_WINEPREFIX names another), made
# ready on first use. MONDREL_WINE_DPI sets the prefix's DPI (LogPixels: 96
# is 100 %, 144 is 150 %) before the program runs; the prefix keeps it.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX="${MONDREL_WINEPREFIX:-$root/build/wineprefix}"
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko installer, a crash ends the program instead of waiting in
# the debugger, and the shortcuts an installer makes stay in Windows' Start
# menu instead of reaching the Linux desktop's menu.
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d;winemenubuilder.exe=d"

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

# Wine takes the DPI from the user's desktop settings, read when a program
# starts.
if [ -n "${MONDREL_WINE_DPI:-}" ]; then
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$MONDREL_WINE_DPI" /f >/dev/null 2>&1
fi

# Wine links the user's Desktop, Documents and the like, and the Templates
# folder deep in AppData, to the Linux home folder. Each becomes a folder of
# the prefix's own, in prefixes made earlier too, so that nothing a Windows
# program writes there reaches the home folder, and a test that looks for the
# files a program wrote does not see what others write into the home folder.
find "$WINEPREFIX/drive_c/users" -type l -exec sh -c 'rm -f "$1" && mkdir -p "$1"' link-to-folder {} \;
