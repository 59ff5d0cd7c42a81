#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# Standalone configures of the source tree (nothing built), each with the status
# it must end with and the lines its output must hold: without GoogleTest it
# goes on with the tests off; the tests without the demo they drive stop it;
# the preset of scripts/demo.sh leaves the tests out where GoogleTest is
# found, and its tree has every target that the demo's build preset builds.
# Usage: configure_test.sh SOURCE
set -e
source="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# configure STATUS OPTION...: a fresh configure must end with STATUS (0 or 1).
configure() {
    want="$1"
    shift
    options="$*"
    rm -rf "$work/build"
    status=0
    cmake -S "$source" -B "$work/build" "$@" >"$work/log" 2>&1 || status=1
    [ "$status" = "$want" ] || fail "ended with status $status, not $want"
}
# said LINE: the last configure's output holds LINE.
said() { grep -qF -- "$1" "$work/log" || fail "did not say \"$1\""; }
fail() { echo "configure $options: $1; it said:"; cat "$work/log"; exit 1; }

configure 0 -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
said "MaskCtrl: GoogleTest not found (Debian: libgtest-dev), so the tests are off"
said "; demo on, tests off, docs on, install on"
configure 1 -DMASKCTRL_BUILD_DEMO=OFF
said "MaskCtrl: the tests and the benchmarks need the demo:"
configure 0 --preset demo
said "the shared library; demo on, tests off, docs on, install on"
cmake --build "$work/build" --target help >"$work/targets"
targets="$(/usr/bin/python3 -c 'import json, sys
presets = json.load(open(sys.argv[1]))["buildPresets"]
print(" ".join(next(p for p in presets if p["name"] == "demo")["targets"]))' "$source/CMakePresets.json")"
[ -n "$targets" ] || fail "the build preset demo names no target"
for target in $targets; do
    grep -qx "\.\.\. $target" "$work/targets" || fail "has no target $target, which the build preset demo builds"
done
echo "configures: without GoogleTest the tests are off; the tests without the demo stop;" \
    "the demo's preset has no tests and the targets it builds ($targets)"
