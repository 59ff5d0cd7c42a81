#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# The shared library's ABI against the baseline in abi/: its public headers'
# types and symbols are dumped from the library's DWARF (abi-dumper) and
# compared with the baseline's (abi-compliance-checker). A binary-incompatible
# change fails, unless the library's SONAME differs from the baseline's: then
# the break is declared, and the check only reports it. Added functions and
# classes are compatible. What callers compile in of the headers is held to
# the baseline too (compiled.pl): the enumerators' values, the constants, and
# the fields that inline member functions read, as headers.pl listed them from
# the baseline's headers (abi/maskctrl-VERSION.inline).
# scripts/abi-baseline.sh writes a new baseline.
# Usage: abi_test.sh LIBRARY SOURCE_ROOT WORK_DIR [--write-baseline]
# (ABI_BASELINE_DIR: the baseline's directory instead of SOURCE_ROOT/abi)
set -e
library="$1"
root="$2"
work="$3"
here="$(cd "$(dirname "$0")" && pwd)"
baseline_dir="${ABI_BASELINE_DIR:-$root/abi}"
mkdir -p "$work"
rm -f "$work"/*.dump "$work"/*.inline

readelf -S "$library" | grep -q '\.debug_info' ||
    { echo "$library has no debug information: build it with -g (RelWithDebInfo, Debug)"; exit 1; }
soname="$(readelf -d "$library" | sed -n 's/.*(SONAME).*\[\(.*\)\].*/\1/p')"
[ -n "$soname" ] || { echo "no SONAME in $library"; exit 1; }
# libmaskctrl.so.1.0.0 is version 1.0.
real="$(basename "$(readlink -f "$library")")"
version="$(printf '%s\n' "$real" | sed -n 's/^libmaskctrl\.so\.\([0-9]*\.[0-9]*\).*/\1/p')"
[ -n "$version" ] || { echo "no version in the library's name: $real"; exit 1; }

# Every type of the debug information (-all-types), so that the enumerations
# no function's type names are there to compare too.
dump() { # dump OUTPUT VERSION
    abi-dumper "$library" -o "$1" -lver "$2" -all-types -public-headers "$root/include/maskctrl" \
        >"$work/abi-dumper.log" 2>&1 || { cat "$work/abi-dumper.log"; exit 1; }
    "$here/headers.pl" inline "$root/include/maskctrl" >"${1%.dump}.inline"
}

if [ "$4" = --write-baseline ]; then
    mkdir -p "$baseline_dir"
    rm -f "$baseline_dir"/maskctrl-*.dump.xz "$baseline_dir"/maskctrl-*.soname "$baseline_dir"/maskctrl-*.inline
    dump "$work/baseline.dump" "$version"
    xz -9e -c "$work/baseline.dump" >"$baseline_dir/maskctrl-$version.dump.xz"
    cp "$work/baseline.inline" "$baseline_dir/maskctrl-$version.inline"
    echo "$soname" >"$baseline_dir/maskctrl-$version.soname"
    echo "baseline: $baseline_dir/maskctrl-$version.dump.xz, SONAME $soname"
    exit 0
fi

set -- "$baseline_dir"/maskctrl-*.dump.xz
[ $# -eq 1 ] && [ -f "$1" ] || { echo "not one baseline in $baseline_dir: $*"; exit 1; }
baseline="$1"
baseline_soname="$(cat "${baseline%.dump.xz}.soname")"
cp "${baseline%.dump.xz}.inline" "$work/baseline.inline"
xz -dc "$baseline" >"$work/baseline.dump"
dump "$work/current.dump" current

status=0
abi-compliance-checker -l maskctrl -binary -old "$work/baseline.dump" -new "$work/current.dump" \
    -report-path "$work/report.html" >"$work/checker.log" 2>&1 || status=$?
# The verdict, the additions (compatible) and any problems, from the report.
grep -E '^(Binary compatibility|Total binary)' "$work/checker.log" || cat "$work/checker.log"
awk -f "$here/report.awk" "$work/report.html"
echo "report: $work/report.html"
# abi-compliance-checker lets a virtual function be added at the end of a class
# that the library derives nothing from; but an application's class derived
# from it has its own virtual functions in the slots after the old end, where
# the library would call the new one. Any public class's virtual table that
# changed its length is a break.
perl -e '
    sub slots {
        open(my $file, "<", $_[0]) or die "$_[0]: $!";
        my $dump = eval do { local $/; <$file> } or die "$_[0]: $@";
        my %slots;
        for my $type (values %{$dump->{TypeInfo}}) {
            next unless $type->{VTable} && $type->{Header} && $dump->{Headers}{$type->{Header}};
            $slots{$type->{Name}} = keys %{$type->{VTable}};
        }
        return %slots;
    }
    my %old = slots($ARGV[0]);
    my %new = slots($ARGV[1]);
    my $changed = 0;
    for my $class (sort keys %old) {
        next if !exists $new{$class} || $new{$class} == $old{$class};
        print "virtual table of $class: $old{$class} -> $new{$class} entries\n";
        $changed = 1;
    }
    exit $changed;
' "$work/baseline.dump" "$work/current.dump" || status=1
"$here/compiled.pl" "$work/baseline.dump" "$work/current.dump" "$work/baseline.inline" "$work/current.inline" ||
    status=1
[ "$status" -eq 0 ] && exit 0
if [ "$soname" != "$baseline_soname" ]; then
    echo "SONAME $baseline_soname -> $soname: the break is declared (scripts/abi-baseline.sh writes the new baseline)"
    exit 0
fi
echo "binary-incompatible with $(basename "$baseline") under the same SONAME $soname"
exit 1
