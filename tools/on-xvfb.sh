#!/usr/bin/env bash
# Runs a command on a virtual X display of its own, and stops the display
# however the command ends; the command's exit status is the script's.
#
#   on-xvfb.sh [-s WIDTHxHEIGHTxDEPTH] COMMAND [ARGUMENT...]
#
# Xvfb picks a free display number itself (-displayfd) and holds it from the
# start, so that runs side by side never reach for the same display, as
# xvfb-run -a may. The display does not reset when its last client leaves
# (-noreset), as the accessibility bus's helpers and Wine's programs come and
# go while a test runs.
set -euo pipefail

screen=1920x1080x24
if [ "${1:-}" = -s ]; then
  screen=$2
  shift 2
fi
[ $# -gt 0 ] || { echo "usage: on-xvfb.sh [-s WIDTHxHEIGHTxDEPTH] COMMAND [ARGUMENT...]" >&2; exit 2; }

source "$(dirname "$0")/service-of-its-own.sh"
folder=$service_folder

mkfifo "$folder/display"
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "$screen" 3>"$folder/display" 2>"$folder/xvfb.log" &
service_pid=$!
# Xvfb writes the display's number once it accepts clients, and closes the
# pipe unwritten if it cannot start.
number=$(timeout 60 head -n 1 "$folder/display") || true
if [ -z "$number" ]; then
  echo "Xvfb did not start:" >&2
  cat "$folder/xvfb.log" >&2
  exit 1
fi

status=0
DISPLAY=:$number "$@" || status=$?
exit "$status"
