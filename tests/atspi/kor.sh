#!/bin/sh
# Runs the built program on the X display of the test command with a screen reader's bus
# of its own, and walks its window through AT-SPI as a screen reader does. Run inside
# dbus-run-session, which gives the program and the walk a private session bus.
# Exit 77 (skipped) without a display.
set -eu
program=$1
[ -n "${DISPLAY:-}" ] || { echo "no X display: run the test command"; exit 77; }
/usr/libexec/at-spi-bus-launcher --launch-immediately &
buss=$!
# Under a loaded test run the display now and then refuses a connection; a program that
# could not reach it has ended within a second, and is started again.
for forsok in 1 2 3 4 5; do
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program" &
  fonster=$!
  sleep 1
  kill -0 "$fonster" 2>/dev/null && break
  echo "the program ended at once (try $forsok); starting it again"
done
status=0
/usr/bin/python3 "$(dirname "$0")/namn.py" || status=$?
kill "$fonster" "$buss" 2>/dev/null || true
wait "$fonster" 2>/dev/null || true
exit $status
