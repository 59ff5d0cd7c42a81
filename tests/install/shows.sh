#!/bin/sh
# Starts a program and waits until a window of the given title is mapped
# (30 s at most), then ends it; the status says whether the window came.
# Run it on a display: scripts/with-display.sh tests/install/shows.sh PROGRAM TITLE.
"$1" & pid=$!
timeout 30 xdotool search --sync --name "$2" >/dev/null && status=0 || status=1
kill "$pid"; wait "$pid" 2>/dev/null || true
[ $status -eq 0 ] || echo "no window \"$2\" from $1"
exit $status
