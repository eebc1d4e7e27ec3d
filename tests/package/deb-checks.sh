#!/usr/bin/env bash
# Checks the Debian package with the tools its users' systems read it with.
#
#   deb-checks.sh <check> <package.deb> <version> <application ID>
#
#   lintian        lintian reports no error and no warning
#   contents       the package holds the program, the desktop entry, the
#                  metainfo, the icons at the sizes their folders name, the
#                  manual page and Debian's documents, and only under /usr; its
#                  control file has the version and the Qt dependencies
#   desktop-entry  desktop-file-validate finds nothing to say, and the entry's
#                  command and icon are in the package
#   metainfo       appstreamcli validates the unpacked tree (metainfo, desktop
#                  entry, icons) and reads the release of this version
#   command-line   the unpacked program answers --version and --help without
#                  any display, and refuses an option it does not know with
#                  status 2, also without any display; the unpacked planner
#                  answers --version and reads a plan
#   window         the unpacked program shows its window "Mondrel" on a virtual
#                  X display and with a session bus of its own, with the
#                  window class its desktop entry names (how X11 docks find
#                  the entry and its icon for the window) and its icon, opened
#                  from the package's icon theme, as X11 task bars read it,
#                  and ends with status 0 when Esc closes it
#   wayland        the unpacked program shows its window on a headless weston
#                  and on a weston with a keyboard, a screen reader reads it
#                  through AT-SPI there, as tests/qt/accessibility_test.py
#                  does for the build, and Esc ends it where a key can be typed
set -euo pipefail
check=$1 deb=$2 version=$3 id=$4

fail() {
  echo "FAILED: $*" >&2
  exit 1
}
[ -f "$deb" ] || fail "no package $deb: build it with tools/package.sh"
tools=$(cd "$(dirname "$0")/../../tools" && pwd)
# The window shows on a virtual X display of its own, where it can be seen
# from outside as a desktop sees it, with a session bus of its own: without
# one, the D-Bus library would start a bus for the display (dbus-launch) that
# outlives the program.
if [ "$check" = window ] && [ -z "${MONDREL_DEB_CHECK_DISPLAY:-}" ]; then
  MONDREL_DEB_CHECK_DISPLAY=1 exec bash "$tools/on-xvfb.sh" -s 1280x1024x24 dbus-run-session -- bash "$0" "$@"
fi

unpacked=$(mktemp -d)
# Whatever a check started in the background ends with it.
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
program=$unpacked/usr/bin/mondrel
icon_sizes=(16 24 32 48 64 72 96 128 256)

check_lintian() {
  # lintian refuses to vouch for a run as root: it reads the package as the
  # unprivileged user nobody instead, from a copy nobody can read, in the
  # copy's folder, as nobody may not enter the build's (a checkout in a
  # private folder).
  local report status=0 copy
  copy=$unpacked/$(basename "$deb")
  cp "$deb" "$copy"
  chmod 755 "$unpacked"
  chmod 644 "$copy"
  local as_user=()
  [ "$(id -u)" -ne 0 ] || as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME=/tmp)
  report=$(cd "$unpacked" && "${as_user[@]}" lintian --display-info --pedantic --fail-on error,warning "$copy" 2>&1) ||
    status=$?
  echo "lintian ${report:+says:}"
  [ -z "$report" ] || echo "$report"
  [ "$status" -eq 0 ] || fail "lintian reports errors or warnings (status $status)"
  ! grep -q '^[EW]: ' <<<"$report" || fail "lintian reports errors or warnings"
}

check_contents() {
  local listing expected size path
  listing=$(dpkg-deb --contents "$deb" | awk '{ print $6 }')
  expected=(./usr/bin/mondrel ./usr/bin/mondrel-plan "./usr/share/applications/$id.desktop"
    "./usr/share/metainfo/$id.metainfo.xml" "./usr/share/icons/hicolor/scalable/apps/$id.svg"
    ./usr/share/man/man1/mondrel.1.gz ./usr/share/man/man1/mondrel-plan.1.gz
    ./usr/share/doc/mondrel/copyright ./usr/share/doc/mondrel/changelog.gz
    ./usr/share/mondrel/mondrel-planner.html ./usr/libexec/mondrel/mondrel-planner
    "./usr/share/applications/$id.Planner.desktop")
  for size in "${icon_sizes[@]}"; do expected+=("./usr/share/icons/hicolor/${size}x$size/apps/$id.png"); done
  for path in "${expected[@]}"; do
    grep -qxF "$path" <<<"$listing" || fail "the package lacks $path"
  done
  ! grep -v '^\./usr/' <<<"$listing" | grep -vqx '\./' || fail "files outside /usr: $(grep -v '^\./usr/' <<<"$listing")"
  for size in "${icon_sizes[@]}"; do
    file "$unpacked/usr/share/icons/hicolor/${size}x$size/apps/$id.png" | grep -q "PNG image data, $size x $size," ||
      fail "the ${size}x$size icon is not a $size-pixel PNG"
  done
  [ "$(dpkg-deb -f "$deb" Package)" = mondrel ] || fail "package name $(dpkg-deb -f "$deb" Package)"
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version $(dpkg-deb -f "$deb" Version), not $version"
  grep -q 'libqt6widgets6' <<<"$(dpkg-deb -f "$deb" Depends)" || fail "no dependency on Qt 6 Widgets"
  echo "the package holds ${#expected[@]} expected files, version $version, depends on $(dpkg-deb -f "$deb" Depends)"
}

check_desktop_entry() {
  local name entry report command icon
  for name in "$id" "$id.Planner"; do
    entry=$unpacked/usr/share/applications/$name.desktop
    report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate $name: $report"
    [ -z "$report" ] || fail "desktop-file-validate $name: $report"
    command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
    [[ $command == /* ]] || command=/usr/bin/$command
    [ -x "$unpacked$command" ] || fail "$name starts $command, which the package does not hold"
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [ -f "$unpacked/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no icon $icon in the package"
    echo "$name passes desktop-file-validate and starts $command with icon $icon"
  done
}

# The planner's entry opens the installed page in the desktop's browser, and
# a browser confined as a snap a copy of it in the documents folder. The
# desktop's own commands are stand-ins that say which browser is the default
# and note what is opened.
check_planner_entry() {
  local launcher=$unpacked/usr/libexec/mondrel/mondrel-planner page desk home browser opened expected
  page=$(realpath "$unpacked/usr/share/mondrel/mondrel-planner.html")
  desk=$(mktemp -d)
  printf '#!/bin/sh\necho "$1" >"%s/opened"\n' "$desk" >"$desk/xdg-open"
  printf '#!/bin/sh\necho "$MONDREL_BROWSER"\n' >"$desk/xdg-settings"
  printf '#!/bin/sh\necho "$HOME/Documents"\n' >"$desk/xdg-user-dir"
  chmod +x "$desk"/xdg-*
  for browser in chromium.desktop firefox_firefox.desktop; do
    home=$(mktemp -d)
    HOME=$home PATH=$desk:$PATH MONDREL_BROWSER=$browser sh "$launcher" || fail "the planner's entry failed"
    opened=$(realpath "$(cat "$desk/opened")")
    expected=$page
    [[ $browser != *_* ]] || expected=$home/Documents/Mondrel/mondrel-planner.html
    [ "$opened" = "$expected" ] || fail "with $browser the entry opened $opened, not $expected"
    cmp -s "$opened" "$page" || fail "with $browser the entry opened another page"
    echo "with $browser the entry opens $opened"
    rm -rf "$home"
  done
  rm -rf "$desk"
}

check_metainfo() {
  local news=$unpacked/news.txt
  appstreamcli validate-tree --no-net --pedantic "$unpacked" || fail "appstreamcli validate-tree"
  appstreamcli validate --no-net --pedantic "$unpacked/usr/share/metainfo/$id.metainfo.xml" ||
    fail "appstreamcli validate"
  appstreamcli metainfo-to-news "$unpacked/usr/share/metainfo/$id.metainfo.xml" "$news" >/dev/null
  grep -q "^Version $version\$" "$news" || fail "the metainfo has no release $version: $(cat "$news")"
}

# Runs the unpacked program with no display of any kind.
without_display() {
  timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@"
}

check_command_line() {
  local answer status=0 error
  for option in --version -v; do
    answer=$(without_display "$option") || fail "$option ended with status $?"
    [ "$answer" = "mondrel $version" ] || fail "$option printed '$answer'"
  done
  for option in --help -h; do
    answer=$(without_display "$option") || fail "$option ended with status $?"
    grep -q '^Usage: .*mondrel \[options\]$' <<<"$answer" || fail "$option printed no usage: $answer"
    grep -q -- '-v, --version' <<<"$answer" || fail "$option does not list --version: $answer"
  done
  error=$(without_display --frob 2>&1 >/dev/null) || status=$?
  [ "$status" -eq 2 ] || fail "an unknown option ended with status $status"
  grep -q -- "--frob" <<<"$error" || fail "an unknown option gave '$error'"
  echo "--version: mondrel $version; --help prints the usage; an unknown option: $error"

  answer=$("$unpacked/usr/bin/mondrel-plan" --version) || fail "mondrel-plan --version ended with status $?"
  [ "$answer" = "mondrel-plan $version" ] || fail "mondrel-plan --version printed '$answer'"
  answer=$(echo '{"recorders": [{"channels": [{"bit_rate_kbps": 32, "count": 16}]}]}' |
    "$unpacked/usr/bin/mondrel-plan" --format csv -) || fail "mondrel-plan read no plan: status $?"
  # The window's first calculation: 16 channels at 32 Kbps.
  total=$(python3 -c 'import sys; sys.path.insert(0, sys.argv[1]); from start_figures import START; print(START["totalHour"])' \
    "$(dirname "$0")/../support")
  grep -qF "$total" <<<"$answer" || fail "mondrel-plan gave no $total for 16 x 32 Kbps: $answer"
  echo "mondrel-plan: --version says $version; 16 channels at 32 Kbps give a total of $total Mbyte per hour"
}

check_window() {
  local pid window status=0 class watcher
  class=$(sed -n 's/^StartupWMClass=//p' "$unpacked/usr/share/applications/$id.desktop")
  # The package's icon theme folder stands first among the data folders, as
  # /usr/share does once the package is installed; the files opened there
  # while the program runs, seen from outside it, show that the window takes
  # its icon from there.
  inotifywait -m -r -e open --format '%w%f' "$unpacked/usr/share/icons" >"$unpacked/opened" 2>"$unpacked/watching" &
  watcher=$!
  timeout 60 bash -c "until grep -q 'Watches established' '$unpacked/watching'; do sleep 0.1; done" ||
    fail "inotifywait did not start watching the icon theme: $(cat "$unpacked/watching")"
  XDG_DATA_DIRS="$unpacked/usr/share:/usr/share" QT_QPA_PLATFORM=xcb "$program" &
  pid=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Mondrel$' | head -1) ||
    fail "no window named Mondrel appeared"
  xprop -id "$window" WM_CLASS | grep -q ", \"$class\"\$" ||
    fail "the window's class is not $class, the entry's: $(xprop -id "$window" WM_CLASS)"
  # X11 docks and task bars read the icon here. xprop reads only the first
  # 64 KB of a property unless told otherwise, less than a 256-pixel image.
  timeout 60 bash -c "until xprop -id $window -len 4000000 _NET_WM_ICON | grep -q 'Icon (16 x 16)'; do sleep 0.2; done" ||
    fail "the window gives X11 no 16-pixel icon"
  xdotool windowfocus --sync "$window" key Escape
  timeout 60 tail --pid="$pid" -f /dev/null || fail "Esc did not end the program"
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
  kill "$watcher"
  wait "$watcher" 2>/dev/null || true
  grep -q "^$unpacked/usr/share/icons/hicolor/[0-9x]*/apps/$id.png\$" "$unpacked/opened" ||
    fail "the window's icon did not come from the package's icon theme"
  echo "the window Mondrel showed with the class $class and its icon from the icon theme, and Esc ended the program with status 0"
}

check_wayland() {
  local tests
  tests=$(dirname "$0")/../qt
  bash "$tests/on-weston.sh" /usr/bin/python3 "$tests/accessibility_test.py" --platform=wayland "$program" ||
    fail "the program's window was not read through AT-SPI on a headless weston"
  bash "$tools/on-xvfb.sh" env WESTON_BACKEND=x11 bash "$tests/on-weston.sh" \
    /usr/bin/python3 "$tests/accessibility_test.py" --platform=wayland "$program" ||
    fail "the program's window was not read through AT-SPI on a weston with a keyboard, or Esc did not end it"
}

case $check in
  lintian) check_lintian ;;
  contents) check_contents ;;
  desktop-entry) check_desktop_entry ;;
  planner-entry) check_planner_entry ;;
  metainfo) check_metainfo ;;
  command-line) check_command_line ;;
  window) check_window ;;
  wayland) check_wayland ;;
  *) fail "unknown check $check" ;;
esac
