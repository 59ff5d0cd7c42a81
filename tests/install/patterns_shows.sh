#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# Starts the second example (examples/patterns.cpp) and checks what it shows
# once up: the values it lays in at start, in its fields as their input masks
# make them (capitals, literals) and in its line, and the version its headers
# give, which must be VERSION.
# Run it on a display: scripts/with-display.sh tests/install/patterns_shows.sh PROGRAM VERSION.
exec "$(dirname "$0")/shows.sh" "$1" "Patterns" "MaskCtrl $2" \
    "postcode field: «SW1 1AA»" "MAC field: «00:1a:2b:3c:4d:5e»" "key field: «ABCDE-     -     »" \
    "line: postcode SW11AA, MAC 001a2b3c4d5e, key ABCDE (incomplete)"
