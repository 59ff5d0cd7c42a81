#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# Runs a Windows program under wine for ctest. Wine's helper processes outlive
# the program and inherit its standard streams; were those ctest's pipes, ctest
# would wait for them. So the output goes to a file, printed afterwards, and
# standard input is /dev/null.
out="$(mktemp)"
wine "$@" </dev/null >"$out" 2>&1 && status=0 || status=$?
cat "$out"
rm -f "$out"
exit "$status"
