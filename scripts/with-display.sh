#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# Runs a command on its own virtual X display (Xvfb), which ends with it.
# Each call gets a free display number, so that callers can run side by side.
# GLX is left out: GTK does not need it, and it would load Mesa into every program.
# -noreset keeps the server's state, a keyboard layout that setxkbmap gave it
# among it, when its last client goes.
set -e
fifo="$(mktemp -u)"
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset -extension GLX 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
read -r display <"$fifo"
rm -f "$fifo"
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null' EXIT INT TERM
DISPLAY=":$display" "$@"
