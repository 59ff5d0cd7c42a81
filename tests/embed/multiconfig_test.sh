#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# A multi-config build (Ninja Multi-Config) of the shared library, its Debug
# and Release configurations installed into one prefix: each keeps its own
# library and pkg-config file, and a consumer finds the one of its own build
# type, with find_package (the examples) and with pkg-config.
# Usage: multiconfig_test.sh SOURCE
# JOBS: the build's parallel jobs (4).
set -e
source="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
log="$work/log"
run() { "$@" >"$log" 2>&1 || { cat "$log"; echo "failed: $*"; exit 1; }; }
fail() { echo "$1"; exit 1; }

run cmake -S "$source" -B "$work/build" -G "Ninja Multi-Config" -DBUILD_SHARED_LIBS=ON \
    -DMASKCTRL_BUILD_TESTS=OFF -DMASKCTRL_BUILD_DEMO=OFF -DMASKCTRL_BUILD_DOCS=OFF
for config in Debug Release; do
    run cmake --build "$work/build" --config $config --parallel "${JOBS:-4}"
    run cmake --install "$work/build" --config $config --prefix "$prefix"
done

lib="$prefix/lib"
for file in libmaskctrl.so.1.0.0 libmaskctrld.so.1.0.0 libmaskctrl_xrc.so.1.0.0 libmaskctrl_xrcd.so.1.0.0 \
            pkgconfig/maskctrl.pc pkgconfig/maskctrld.pc pkgconfig/maskctrl_xrc.pc pkgconfig/maskctrl_xrcd.pc; do
    [ -f "$lib/$file" ] || fail "Debug and Release installed give no $file: $(cd "$prefix" && find . ! -type d)"
done

# loads PROGRAM LIBRARY: PROGRAM loads LIBRARY of the prefix, and no other of
# MaskCtrl's libraries.
loads() {
    found="$(ldd "$1" | awk '$1 ~ /^libmaskctrl/ { print $1 " " $3 }')"
    [ "$found" = "$2 $(realpath "$lib/$2")" ] || [ "$found" = "$2 $lib/$2" ] ||
        fail "$1 should load $lib/$2 alone, it loads: $found"
}
export PKG_CONFIG_PATH="$lib/pkgconfig"
for config in Debug Release; do
    case $config in Debug) postfix=d ;; *) postfix= ;; esac
    run cmake -S "$source/examples" -B "$work/example-$config" -DCMAKE_BUILD_TYPE=$config \
        -DCMAKE_PREFIX_PATH="$prefix"
    run cmake --build "$work/example-$config" --parallel "${JOBS:-4}"
    loads "$work/example-$config/dateandamount" "libmaskctrl$postfix.so.1"
    # shellcheck disable=SC2046 # the flags are meant to split
    run c++ -std=c++17 "$source/examples/dateandamount.cpp" -o "$work/dateandamount-pc-$config" \
        $(pkg-config --cflags --libs "maskctrl$postfix") -Wl,-rpath,"$lib"
    loads "$work/dateandamount-pc-$config" "libmaskctrl$postfix.so.1"
    xrc="$(pkg-config --libs "maskctrl_xrc$postfix")"
    case " $xrc " in
        *" -lmaskctrl_xrc$postfix "*" -lmaskctrl$postfix "*) ;;
        *) fail "pkg-config maskctrl_xrc$postfix does not give its libraries: $xrc" ;;
    esac
done
echo "Ninja Multi-Config: Debug and Release installed side by side; find_package and pkg-config each find their own"
