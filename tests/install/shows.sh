#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# Starts a program and waits until a window of the given title is mapped
# (30 s at most), then ends it; the status says whether the window came. Each
# further argument is a line the program must write to standard output (within
# 10 s of the window); its output is shown when one is missing.
# Run it on a display: scripts/with-display.sh tests/install/shows.sh PROGRAM TITLE [LINE...].
# SHOWS_RUNNER, when set, starts it (wine, for a Windows program).
program="$1"
title="$2"
shift 2
out="$(mktemp)"
${SHOWS_RUNNER:+"$SHOWS_RUNNER"} "$program" >"$out" & pid=$!
status=0
timeout 30 xdotool search --sync --name "$title" >/dev/null ||
    { echo "no window \"$title\" from $program"; status=1; }
for line in "$@"; do
    [ $status -eq 0 ] || break
    tries=100
    # A Windows program's lines end in CR LF.
    until tr -d '\r' <"$out" | grep -qxF -- "$line"; do
        tries=$((tries - 1))
        if [ $tries -eq 0 ]; then
            echo "$program did not write \"$line\"; it wrote:"
            cat "$out"
            status=1
            break
        fi
        sleep 0.1
    done
done
kill "$pid"; wait "$pid" 2>/dev/null || true
rm -f "$out"
exit $status
