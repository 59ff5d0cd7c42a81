#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# Installs what the demo needs and is missing, builds the demonstration dialog
# and starts it. Without a display (no DISPLAY), it shows the dialog on a
# virtual one, saves a screenshot and ends the program. Only the demo and its
# catalogs are built, in build/: a build/ that scripts/build.sh made as it is,
# else one configured by the preset "demo", without the tests (build.sh turns
# them on when it runs).
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh" demo
cd "$root"
[ -f build/CMakeCache.txt ] || cmake --preset demo
cmake --build --preset demo --parallel "$(nproc)"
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
