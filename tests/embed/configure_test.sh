#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# Standalone configures of the source tree (nothing built), each with the status
# it must end with and the lines its output must hold: without GoogleTest it
# goes on with the tests off; the tests without the demo they drive stop it; no
# build type, or an empty one, is RelWithDebInfo, and the user's own stays;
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
# cached NAME: NAME's value in the last configure's cache.
cached() { sed -n "s/^$1:[A-Z]*=//p" "$work/build/CMakeCache.txt"; }
# built_as TYPE: the last configure compiles the library's sources with TYPE's
# flags, as its cache holds them.
built_as() {
    [ "$(cached CMAKE_BUILD_TYPE)" = "$1" ] || fail "the build type is \"$(cached CMAKE_BUILD_TYPE)\", not $1"
    type="$(printf '%s' "$1" | tr '[:lower:]' '[:upper:]')"
    command="$(grep -m1 '"command":.*src/control/masktextctrl.cpp' "$work/build/compile_commands.json")"
    [ -n "$command" ] || fail "compile_commands.json has no command for masktextctrl.cpp"
    for flag in $(cached "CMAKE_CXX_FLAGS_$type"); do
        printf '%s\n' "$command" | tr ' ' '\n' | grep -qxF -- "$flag" || fail "compiles without $1's $flag: $command"
    done
    # and no optimisation nor NDEBUG but the type's
    words() { tr ' ' '\n' | grep -E -- '^(-O.*|-DNDEBUG)$' | sort; }
    [ "$(printf '%s\n' "$command" | words)" = "$(cached "CMAKE_CXX_FLAGS_$type" | words)" ] ||
        fail "compiles with flags of another type than $1's ($(cached "CMAKE_CXX_FLAGS_$type")): $command"
}
# said LINE: the last configure's output holds LINE.
said() { grep -qF -- "$1" "$work/log" || fail "did not say \"$1\""; }
fail() { echo "configure $options: $1; it said:"; cat "$work/log"; exit 1; }

configure 0 -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
said "MaskCtrl: GoogleTest not found (Debian: libgtest-dev), so the tests are off"
said "; demo on, tests off, docs on, install on"
# No build type given, an empty one given, and one of the user's own.
built_as RelWithDebInfo
configure 0 -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_BUILD_TYPE=
built_as RelWithDebInfo
configure 0 -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_BUILD_TYPE=Debug
built_as Debug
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
    "no build type is RelWithDebInfo; the demo's preset has no tests and the targets it builds ($targets)"
