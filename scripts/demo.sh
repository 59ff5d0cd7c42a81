#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# Builds and starts the demonstration dialog. Without a display (no DISPLAY),
# it shows the dialog on a virtual one, saves a screenshot and ends the program.
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh"
demo="$root/build/app/maskdemo"

if [ -n "$DISPLAY" ]; then
    exec "$demo"
fi

picture="$root/build/maskdemo.png"
"$root/scripts/with-display.sh" sh -c '
    "$1" &
    demo=$!
    window=$(timeout 20 xdotool search --sync --name "wxWidgets Application Template" | head -n 1)
    sleep 1
    import -window "$window" "$2"
    # Press Quit as a person would: Shift+Tab from the first field, then Space.
    xdotool windowfocus --sync "$window" key --delay 100 shift+Tab space
    sleep 2
    kill "$demo" 2>/dev/null || true
    wait "$demo" || true
' sh "$demo" "$picture"
echo "No display here: the dialog was shown on a virtual one; its picture is $picture"
