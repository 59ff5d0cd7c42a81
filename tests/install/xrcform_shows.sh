#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# Starts the XRC example (examples/xrcform.cpp) and checks that its field, which
# the resource describes, shows the resource's value in its mask, and that its
# headers are of version VERSION.
# Run it on a display: scripts/with-display.sh tests/install/xrcform_shows.sh PROGRAM VERSION.
exec "$(dirname "$0")/shows.sh" "$1" "Form from XRC" "MaskCtrl $2" "date field: 2009-12-24"
