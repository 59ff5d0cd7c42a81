#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# Runs the real demo under valgrind's memcheck on a virtual display, from start
# through About (its box dismissed) to Quit, and fails on any error valgrind
# finds in the project's code: invalid reads or writes, use of uninitialised
# memory, definite leaks. The toolkit's own findings are suppressed, with reasons,
# in tests/memcheck/toolkit.supp.
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh"
log="$root/build/memcheck.log"

"$root/scripts/with-display.sh" sh -c '
    set -e
    valgrind --tool=memcheck --error-exitcode=99 --leak-check=full \
        --show-leak-kinds=definite --errors-for-leak-kinds=definite \
        --track-origins=yes --num-callers=40 \
        --suppressions="$2/tests/memcheck/toolkit.supp" --log-file="$3" \
        "$1" &
    demo=$!
    press() { xdotool windowfocus --sync "$1" key "$2"; }
    dialog=$(timeout 300 xdotool search --sync --name "wxWidgets Application Template" | head -n 1)
    sleep 2
    press "$dialog" alt+a
    box=$(timeout 120 xdotool search --sync --name "Welcome to..." | head -n 1)
    [ -n "$box" ] || { echo "the About box never appeared"; kill "$demo"; exit 1; }
    sleep 2
    press "$box" Return
    sleep 2
    press "$dialog" alt+q
    wait "$demo"
' sh "$root/build/app/maskdemo" "$root" "$log" && status=0 || status=$?

grep -E "ERROR SUMMARY|definitely lost" "$log" || true
if [ "$status" -ne 0 ]; then
    echo "memcheck found errors (exit $status); see $log"
    exit 1
fi
echo "memcheck: no errors in the demo's run from start through About to Quit"
