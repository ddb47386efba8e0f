#!/usr/bin/env bash
# Runs a test program on its own X server of the given size, under the openbox window manager:
# under_openbox.sh WIDTHxHEIGHT PROGRAM [ARGUMENTS...]. Skipped (77) where either is missing.
set -u
size=$1
shift
for tool in Xvfb openbox xprop; do
  command -v "$tool" >/dev/null || { echo "$tool is installed by scripts/deps.sh"; exit 77; }
done
# One run on a fresh X server and window manager.
run_once() {
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$fifo" &
  server=$!
  read -r number <"$fifo"
  rm -f "$fifo"
  export DISPLAY=":$number"
  ready=$(mktemp -u)
  # openbox runs its start-up command once it manages the screen.
  openbox --sm-disable --startup "touch $ready" &
  manager=$!
  for _ in $(seq 100); do
    [ -e "$ready" ] && break
    sleep 0.1
  done
  rm -f "$ready"
  # And it has claimed the screen: its check window is announced on the root window (a window
  # mapped before that is never framed).
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
  QT_QPA_PLATFORM=xcb "$@"
  status=$?
  kill "$manager" "$server"
  wait "$manager" "$server" 2>/dev/null
  return "$status"
}
# A busy machine sometimes starts the manager too late to frame the window at all: a fresh
# server and manager get one more try, and the try is said.
run_once "$@" && exit 0
echo "under_openbox.sh: the first run failed; once more on a fresh server" >&2
run_once "$@"
