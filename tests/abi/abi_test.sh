#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# The shared library's ABI against the baseline in abi/: its public headers'
# types and symbols are dumped from the library's DWARF (abi-dumper) and
# compared with the baseline's (abi-compliance-checker). A binary-incompatible
# change fails, unless the library's SONAME differs from the baseline's: then
# the break is declared, and the check only reports it. Added functions and
# classes are compatible. scripts/abi-baseline.sh writes a new baseline.
# Usage: abi_test.sh LIBRARY SOURCE_ROOT WORK_DIR [--write-baseline]
set -e
library="$1"
root="$2"
work="$3"
mkdir -p "$work"
rm -f "$work"/*.dump

readelf -S "$library" | grep -q '\.debug_info' ||
    { echo "$library has no debug information: build it with -g (RelWithDebInfo, Debug)"; exit 1; }
soname="$(readelf -d "$library" | sed -n 's/.*(SONAME).*\[\(.*\)\].*/\1/p')"
[ -n "$soname" ] || { echo "no SONAME in $library"; exit 1; }
# libmaskctrl.so.1.0.0 is version 1.0.
real="$(basename "$(readlink -f "$library")")"
version="$(printf '%s\n' "$real" | sed -n 's/^libmaskctrl\.so\.\([0-9]*\.[0-9]*\).*/\1/p')"
[ -n "$version" ] || { echo "no version in the library's name: $real"; exit 1; }

dump() { # dump OUTPUT VERSION
    abi-dumper "$library" -o "$1" -lver "$2" -public-headers "$root/include/maskctrl" >"$work/abi-dumper.log" 2>&1 ||
        { cat "$work/abi-dumper.log"; exit 1; }
}

if [ "$4" = --write-baseline ]; then
    mkdir -p "$root/abi"
    rm -f "$root"/abi/maskctrl-*.dump.xz "$root"/abi/maskctrl-*.soname
    dump "$work/baseline.dump" "$version"
    xz -9e -c "$work/baseline.dump" >"$root/abi/maskctrl-$version.dump.xz"
    echo "$soname" >"$root/abi/maskctrl-$version.soname"
    echo "baseline: abi/maskctrl-$version.dump.xz, SONAME $soname"
    exit 0
fi

set -- "$root"/abi/maskctrl-*.dump.xz
[ $# -eq 1 ] && [ -f "$1" ] || { echo "not one baseline in $root/abi: $*"; exit 1; }
baseline="$1"
baseline_soname="$(cat "${baseline%.dump.xz}.soname")"
xz -dc "$baseline" >"$work/baseline.dump"
dump "$work/current.dump" current

status=0
abi-compliance-checker -l maskctrl -binary -old "$work/baseline.dump" -new "$work/current.dump" \
    -report-path "$work/report.html" >"$work/checker.log" 2>&1 || status=$?
# The verdict, the additions (compatible) and any problems, from the report.
grep -E '^(Binary compatibility|Total binary)' "$work/checker.log" || cat "$work/checker.log"
awk -f "$root/tests/abi/report.awk" "$work/report.html"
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
[ "$status" -eq 0 ] && exit 0
if [ "$soname" != "$baseline_soname" ]; then
    echo "SONAME $baseline_soname -> $soname: the break is declared (scripts/abi-baseline.sh writes the new baseline)"
    exit 0
fi
echo "binary-incompatible with $(basename "$baseline") under the same SONAME $soname"
exit 1
