#!/usr/bin/env bash
# Runs a command on Wayland: on a weston of its own, with a session bus of its
# own, and stops weston however the command ends.
#
#   on-weston.sh COMMAND [ARGUMENT...]
#   WESTON_BACKEND=x11 on-weston.sh COMMAND [ARGUMENT...]
#
# By default weston is headless: it has no seat, so nothing can type on it,
# and no X display is left to fall back on. With WESTON_BACKEND=x11 it runs
# in a window on the X display of the environment (Xvfb) and takes its
# keyboard from there: a key typed into that X display with XTest reaches the
# Wayland window that has the keyboard focus, as on a desktop. Weston gets a
# runtime folder only it and its clients can read, as Wayland asks. It
# renders with pixman and opens its screenshot protocol to every client
# (--debug) so a test can see what is on the screen: a black desktop with no
# panel until a window shows.
set -euo pipefail

source "$(dirname "$0")/../../tools/service-of-its-own.sh"
runtime=$service_folder

cat >"$runtime/weston.ini" <<'INI'
[shell]
panel-position=none
background-color=0xff000000
INI
socket=wayland-mondrel-test
export XDG_RUNTIME_DIR=$runtime
case ${WESTON_BACKEND:-headless} in
  headless) unset DISPLAY ;;
  x11) [ -n "${DISPLAY:-}" ] || { echo "WESTON_BACKEND=x11 needs an X display" >&2; exit 2; } ;;
  *) echo "WESTON_BACKEND is headless or x11, not $WESTON_BACKEND" >&2; exit 2 ;;
esac
weston --backend="${WESTON_BACKEND:-headless}-backend.so" --socket="$socket" --width=1920 --height=1080 --use-pixman --debug \
  --config="$runtime/weston.ini" --log="$runtime/weston.log" &
service_pid=$!
if ! timeout 30 bash -c "until [ -S '$runtime/$socket' ]; do kill -0 $service_pid || exit 1; sleep 0.1; done"; then
  echo "weston did not open its socket:" >&2
  cat "$runtime/weston.log" >&2
  exit 1
fi

status=0
WAYLAND_DISPLAY=$socket dbus-run-session -- "$@" || status=$?
exit "$status"
