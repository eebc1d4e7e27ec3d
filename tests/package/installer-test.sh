#!/usr/bin/env bash
# Installs Mondrel with its Windows installer under Wine, silently, as an
# administrator's script would, uses it and takes it away again:
#
#   installer-test.sh <setup.exe> <MondrelShowsDialog.exe> <version>
#
# in a new Wine prefix of its own (build/wineprefix-install), so that neither
# the UI tests' prefix nor a user's is touched:
#   1. <setup.exe> /S ends with status 0;
#   2. Program Files\Mondrel holds NewMondrel.exe, mondrel-plan.exe, the planner page
#      mondrel-planner.html and Uninstall.exe, and the Start menu of all users the
#      shortcuts Mondrel.lnk and Mondrel Planner.lnk;
#   3. the uninstall key of Add/Remove Programs, in the 64-bit registry, has the
#      name Mondrel, the version, the publisher, the program's icon and the
#      uninstall commands;
#   4. the installed NewMondrel.exe starts, shows its dialog and ends with
#      status 0 when the dialog is closed;
#   5. the key's QuietUninstallString ends with status 0; Windows restarts, as
#      it deletes the uninstaller's own copy in Temp at its next start;
#   6. drive C: holds the same files and folders as before step 1, but for the
#      empty Temp folder ~nsu<n>.tmp of that copy, which Wine keeps, and no
#      registry hive mentions Mondrel.
set -euo pipefail
setup=$1 shows_dialog=$2 version=$3
root=$(cd "$(dirname "$0")/../.." && pwd)

fail() {
  echo "FAILED: $*" >&2
  exit 1
}
[ -f "$setup" ] || fail "no installer $setup: build it with tools/package.sh"
if [ -z "${DISPLAY:-}" ]; then
  exec bash "$root/tools/on-xvfb.sh" -s 1280x1024x24 bash "$0" "$@"
fi

export MONDREL_WINEPREFIX=$root/build/wineprefix-install
rm -rf "$MONDREL_WINEPREFIX"
source "$root/tools/wine-env.sh"
trap 'wineserver -k 2>/dev/null || true' EXIT

drive_c=$WINEPREFIX/drive_c
folder='C:\Program Files\Mondrel'
shortcut=$drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Mondrel.lnk
page_shortcut=$drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Mondrel\ Planner.lnk
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Mondrel'
files_of_drive_c() { (cd "$drive_c" && find . | LC_ALL=C sort); }
# A value of the uninstall key, as the 64-bit registry holds it.
value() { wine reg query "$key" /v "$1" /reg:64 | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"; }
step() { echo "== $*"; }

wineserver -w
before=$(files_of_drive_c)

step "1. $(basename "$setup") /S"
wine "$setup" /S || fail "the installer ended with status $?"
wineserver -w

step "2. the installed files and the shortcut"
for file in NewMondrel.exe mondrel-plan.exe mondrel-planner.html Uninstall.exe; do
  [ -f "$drive_c/Program Files/Mondrel/$file" ] || fail "no $folder\\$file"
done
[ -f "$shortcut" ] || fail "no Start-menu shortcut Mondrel.lnk for all users"
[ -f "$page_shortcut" ] || fail "no Start-menu shortcut Mondrel Planner.lnk for all users"
grep -qa 'mondrel-planner\.html' "$page_shortcut" || fail "Mondrel Planner.lnk does not open mondrel-planner.html"
ls "$drive_c/Program Files/Mondrel"

step "3. the uninstall key"
wine reg query "$key" /reg:64 | tr -d '\r'
[ "$(value DisplayName)" = Mondrel ] || fail "DisplayName '$(value DisplayName)'"
[ "$(value DisplayVersion)" = "$version" ] || fail "DisplayVersion '$(value DisplayVersion)', not $version"
[ "$(value Publisher)" = "The Mondrel developers" ] || fail "Publisher '$(value Publisher)'"
[ "$(value DisplayIcon)" = "$folder\\NewMondrel.exe,0" ] || fail "DisplayIcon '$(value DisplayIcon)'"
[ "$(value UninstallString)" = "\"$folder\\Uninstall.exe\"" ] || fail "UninstallString '$(value UninstallString)'"
quiet=$(value QuietUninstallString)
[ "$quiet" = "\"$folder\\Uninstall.exe\" /S" ] || fail "QuietUninstallString '$quiet'"
! wine reg query "$key" /reg:32 >/dev/null 2>&1 || fail "the key is in the 32-bit registry as well"

step "4. the installed program"
wine "$shows_dialog" "$folder\\NewMondrel.exe" || fail "the installed NewMondrel.exe did not show its dialog and end"

step "5. $quiet"
wine "$folder\\Uninstall.exe" /S || fail "the uninstaller ended with status $?"
# The uninstaller runs on as a copy of itself in Temp, which Windows deletes
# at the next start.
wineserver -w
wineboot --restart
wineserver -w

step "6. nothing left"
[ ! -e "$drive_c/Program Files/Mondrel" ] || fail "$folder is still there: $(ls "$drive_c/Program Files/Mondrel")"
[ ! -e "$shortcut" ] || fail "the shortcut is still there"
[ ! -e "$page_shortcut" ] || fail "the planner's shortcut is still there"
! wine reg query "$key" /reg:64 >/dev/null 2>&1 || fail "the uninstall key is still there"
uninstaller_copy_folder='^\./users/[^/]*/Temp/~nsu[^/]*\.tmp$'
diff <(echo "$before") <(files_of_drive_c | grep -v "$uninstaller_copy_folder") ||
  fail "drive C: differs from before the installation"
! grep -il mondrel "$WINEPREFIX"/*.reg || fail "the registry still mentions Mondrel"
echo "installed, shown, uninstalled: nothing left"
