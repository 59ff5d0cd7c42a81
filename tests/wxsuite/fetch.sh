#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# Puts the toolkit's own text control tests and their harness into OUT, from
# Debian's source package of the toolkit: unpacked once into a cache outside
# the source tree (the stamp is written last, so that an unpacking cut short is
# not taken for a finished one), then copied, with every "new wxTextCtrl(" of
# the tests handed to NewTestedTextCtrl( (testedctrl.h), the one change made.
# Usage: fetch.sh VERSION OUT
set -e
version="$1"
out="$2"
if [ -z "$version" ] || [ -z "$out" ]; then
    echo "usage: $0 VERSION OUT" >&2
    exit 2
fi

cache="${XDG_CACHE_HOME:-$HOME/.cache}/maskctrl/wxtests-$version"
# What the suite compiles, and the two headers of the source tree that the
# toolkit's development package does not install.
files="tests/test.cpp tests/testprec.h tests/testdate.h
    tests/asserthelper.h tests/asserthelper.cpp tests/testableframe.h tests/testableframe.cpp
    tests/controls/textentrytest.h tests/controls/textentrytest.cpp tests/controls/textctrltest.cpp
    tests/validators/valtext.cpp tests/validators/valnum.cpp
    include/wx/catch_cppunit.h include/wx/private/localeset.h
    3rdparty/catch/include"

if [ ! -f "$cache/.complete" ]; then
    echo "Unpacking the tests of wxWidgets $version into $cache (once)"
    work="$(mktemp -d)"
    trap 'rm -rf "$work"' EXIT INT TERM
    # The suite's tests must be those of the toolkit it runs against.
    tarball="$("$(dirname "$0")/../../scripts/wx-source.sh" "$version" "$work")"
    rm -rf "$cache"
    mkdir -p "$cache"
    # shellcheck disable=SC2046 # the files are words
    tar -xf "$tarball" -C "$cache" --strip-components=1 \
        $(for file in $files; do echo "wxWidgets-$version/$file"; done)
    touch "$cache/.complete"
fi

rm -rf "$out"
mkdir -p "$out"
for file in $files; do
    mkdir -p "$out/$(dirname "$file")"
    cp -R "$cache/$file" "$out/$file"
done
for file in tests/controls/textctrltest.cpp tests/validators/valtext.cpp tests/validators/valnum.cpp; do
    sed -i 's/new wxTextCtrl(/NewTestedTextCtrl(/g' "$out/$file"
    # A test file the sed did not reach would test the toolkit's control instead.
    if grep -q 'new wxTextCtrl' "$out/$file" || ! grep -q 'NewTestedTextCtrl(' "$out/$file"; then
        echo "error: $file still makes its own wxTextCtrl" >&2
        exit 1
    fi
done
touch "$out/.complete"
