#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# Downloads Debian's source package of the toolkit into DIR and prints the
# path of its upstream tarball, which must be of VERSION: what is built or
# read from it must be of the toolkit it runs against.
# Usage: wx-source.sh VERSION DIR
set -e
version="$1"
dir="$2"
chmod 755 "$dir" # apt downloads as its own user
(cd "$dir" && apt-get source --download-only -qq wxwidgets3.2) || {
    echo "error: the toolkit's source package wxwidgets3.2 could not be downloaded;" \
        "scripts/deps.sh adds apt's source entries (deb-src)" >&2
    exit 1
}
tarball="$(ls "$dir"/wxwidgets3.2_"$version"*.orig.tar.* 2>/dev/null || true)"
[ -n "$tarball" ] || {
    echo "error: Debian's wxwidgets3.2 source is not version $version:" \
        "$(cd "$dir" && ls ./*.orig.tar.*)" >&2
    exit 1
}
echo "$tarball"
