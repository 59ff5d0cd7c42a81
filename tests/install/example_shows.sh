#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# Starts the example (examples/dateandamount.cpp) and checks what it shows once
# up: its variables' values at start (20091224 and 1234.5) in both fields and
# in its line, and the version its headers give, which must be VERSION.
# Run it on a display: scripts/with-display.sh tests/install/example_shows.sh PROGRAM VERSION.
exec "$(dirname "$0")/shows.sh" "$1" "Date and amount" "MaskCtrl $2" \
    "date field: 2009-12-24" "amount field: ___1234.50" "line: date 20091224, amount 1234.50"
