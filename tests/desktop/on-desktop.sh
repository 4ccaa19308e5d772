#!/usr/bin/env bash
# Runs one test program on a desktop of its own: a fresh Xvfb server on a free display
# with the openbox window manager, both stopped when the program ends, whatever happens.
# Usage: on-desktop.sh PROGRAM [ARGUMENTS...]
set -uo pipefail

workdir=$(mktemp -d)
server_pid=
manager_pid=
stop_desktop() {
  [[ -n $manager_pid ]] && kill "$manager_pid" 2>/dev/null
  [[ -n $server_pid ]] && kill "$server_pid" 2>/dev/null
  [[ -n $manager_pid ]] && wait "$manager_pid" 2>/dev/null
  [[ -n $server_pid ]] && wait "$server_pid" 2>/dev/null
  rm -rf "$workdir"
}
trap stop_desktop EXIT
trap 'exit 130' INT TERM

# The server picks a free display and writes its number to the pipe.
mkfifo "$workdir/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$workdir/display" >"$workdir/xvfb.log" 2>&1 &
server_pid=$!
if ! read -r -t 20 number <"$workdir/display"; then
  echo "on-desktop: Xvfb did not start" >&2
  cat "$workdir/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$number"

openbox --sm-disable >"$workdir/openbox.log" 2>&1 &
manager_pid=$!
# The manager is ready once it has claimed the screen.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
  echo "on-desktop: openbox did not start" >&2
  cat "$workdir/openbox.log" >&2
  exit 1
fi

export QT_QPA_PLATFORM=xcb
"$@"
