# Sourced by the scripts that run a command beside a service of their own (a
# display, a compositor): a folder for the service, and the service stopped
# and the folder removed however the script ends. The script starts the
# service in the background and sets service_pid.
service_folder=$(mktemp -d)
service_pid=
stop_service() {
  if [ -n "$service_pid" ]; then
    kill "$service_pid" 2>/dev/null || true
    wait "$service_pid" 2>/dev/null || true
  fi
  rm -rf "$service_folder"
}
trap stop_service EXIT
trap 'exit 143' TERM INT
