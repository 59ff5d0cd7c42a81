#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# abi_test.sh against a library of its own (fixture/), built as the baseline
# and then again after each change of the table below: a change that breaks
# an application built against the baseline fails with the line given, one
# that keeps it working passes. The library takes libmaskctrl's name, which
# abi_test.sh reads its version from.
# Usage: abi_selftest.sh CXX WORK_DIR
set -e
cxx="$1"
work="$2"
here="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$work"
mkdir -p "$work"

build() { # build NAME PERL-SUBSTITUTION: the fixture with its header changed so
    mkdir -p "$work/$1/include/maskctrl" "$work/$1/lib"
    perl -0pe "$2" "$here/fixture/maskctrl/fixture.h" >"$work/$1/include/maskctrl/fixture.h"
    # Beside the changed header, which its #include finds before the original.
    cp "$here/fixture/fixture.cpp" "$work/$1/include"
    "$cxx" -std=c++17 -g -O2 -fPIC -shared -fvisibility=hidden -Wl,-soname,libmaskctrl.so.1 \
        -o "$work/$1/lib/libmaskctrl.so.1.0.0" "$work/$1/include/fixture.cpp"
}

build baseline ''
ABI_BASELINE_DIR="$work/abi" "$here/abi_test.sh" "$work/baseline/lib/libmaskctrl.so.1.0.0" \
    "$work/baseline" "$work/baseline/check" --write-baseline >/dev/null

failed=0
# name|change to the header|what the check says, or "compatible"
while IFS='|' read -r name change expected; do
    build "$name" "$change"
    status=0
    ABI_BASELINE_DIR="$work/abi" "$here/abi_test.sh" "$work/$name/lib/libmaskctrl.so.1.0.0" \
        "$work/$name" "$work/$name/check" >"$work/$name/output" 2>&1 || status=$?
    if [ "$expected" = compatible ]; then
        [ "$status" -eq 0 ] && continue
        echo "$name: the check failed a compatible change:"
    else
        [ "$status" -ne 0 ] && grep -qF -- "$expected" "$work/$name/output" && continue
        echo "$name: the check did not say \"$expected\" (exit status $status):"
    fi
    sed 's/^/    /' "$work/$name/output"
    failed=1
done <<'EOF_CASES'
unchanged||compatible
enumerator's value|s/FIXTURE_DOWN = 2/FIXTURE_DOWN = 3/|enum FixtureStep: FIXTURE_DOWN 2 -> 3
enumerator removed|s/,\n    FIXTURE_DOWN = 2//|enum FixtureStep: FIXTURE_DOWN removed
constant's value|s/'#'/'*'/|constant FIXTURE_SLOT: '#' -> '*'
field an inline accessor reads moved|s/(int m_count = 0;)\n(    int m_limit = 10;)/$2\n    $1/|Counter::m_count moved: an inline member function reads it
field an inline accessor reads of another type|s/int m_count = 0;/unsigned m_count = 0;/|Counter::m_count of type int -> unsigned int: an inline member function reads it
field of a class with an implicit copy constructor moved|s/(int m_length;)\n(    int m_unit = 1;)/$2\n    $1/|Span::m_length moved: an inline copy constructor or destructor reads it
fields no inline code reads swapped|s/(int m_limit = 10;)\n(    int m_stride = 1;)/$2\n    $1/|compatible
enumerator added|s/FIXTURE_DOWN = 2/FIXTURE_DOWN = 2,\n    FIXTURE_LEFT = 3/|compatible
EOF_CASES
exit "$failed"
