#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# Unpacks the Debian packages of build-deb/ into a throw-away root (never the
# machine's /usr), builds the example against the unpacked library with
# find_package (the shared library, and the static one with
# MASKCTRL_USE_STATIC) and with pkg-config (shared, and static with --static),
# starts them and the packaged demo on a virtual display, and runs lintian:
# an error or a warning without an override fails.
set -e
source="$(cd "$(dirname "$0")/../.." && pwd)"
debs="${1:-$source/build-deb}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
root="$work/root"
lib="$root/usr/lib/$(dpkg-architecture -q DEB_HOST_MULTIARCH)"

for deb in "$debs"/libmaskctrl1_*.deb "$debs"/libmaskctrl-dev_*.deb "$debs"/maskdemo_*.deb; do
    dpkg-deb -x "$deb" "$root"
done

# The CMake and pkg-config files locate the install relative to themselves, so
# pointing the search paths at the unpacked root is all that is needed.
example() {
    cmake -S "$source/examples" -B "$work/$1" -DCMAKE_PREFIX_PATH="$root/usr" "$2" >/dev/null
    cmake --build "$work/$1" >/dev/null
}
example shared -DMASKCTRL_USE_STATIC=OFF
example static -DMASKCTRL_USE_STATIC=ON
export PKG_CONFIG_PATH="$lib/pkgconfig"
# shellcheck disable=SC2046 # the flags are meant to split
c++ -std=c++17 "$source/examples/dateandamount.cpp" -o "$work/pc" $(pkg-config --cflags --libs maskctrl)
# Linking the static library takes what pkg-config --static gives, and nothing more.
# shellcheck disable=SC2046
c++ -std=c++17 "$source/examples/dateandamount.cpp" -o "$work/pc-static" $(pkg-config --cflags maskctrl) \
    $(pkg-config --static --libs maskctrl | sed 's/-lmaskctrl /-l:libmaskctrl.a /')

# The shared ones load the unpacked library; the static one needs none.
export LD_LIBRARY_PATH="$lib"
for program in "$work/shared/dateandamount" "$work/pc" "$root/usr/bin/maskdemo"; do
    loaded="$(ldd "$program" | awk '$1 == "libmaskctrl.so.1" { print $3 }')"
    [ "$(realpath "$loaded")" = "$(realpath "$lib/libmaskctrl.so.1")" ] ||
        { echo "$program does not load $lib/libmaskctrl.so.1"; exit 1; }
done
for program in "$work/static/dateandamount" "$work/pc-static"; do
    ! ldd "$program" | grep -q libmaskctrl || { echo "$program loads libmaskctrl"; exit 1; }
done

# The examples show what they start with, and their headers' version is the packages' own.
"$source/scripts/with-display.sh" sh -c '
    set -e
    for program in "$1/shared/dateandamount" "$1/static/dateandamount" "$1/pc" "$1/pc-static"; do
        "$2/example_shows.sh" "$program" "$4"
    done
    for program in "$1/shared/patterns" "$1/static/patterns"; do
        "$2/patterns_shows.sh" "$program" "$4"
    done
    "$2/shows.sh" "$3" "wxWidgets Application Template"' \
    sh "$work" "$source/tests/install" "$root/usr/bin/maskdemo" "$(pkg-config --modversion maskctrl)"
echo "unpacked packages: examples built with find_package and pkg-config, each shared and static, all started"

# Overridden tags are shown with their reasons (O: and N: lines); an error or a
# warning that no override covers (E: or W:) fails.
report="$(lintian --tag-display-limit 0 --show-overrides "$debs"/*.deb 2>&1 | grep -v "running with root privileges" || true)"
echo "lintian:"
printf '%s\n' "$report"
! printf '%s\n' "$report" | grep -q -v -e '^[A-Z]:' -e '^$' || { echo "lintian did not run cleanly"; exit 1; }
! printf '%s\n' "$report" | grep -q '^[EW]: ' ||
    { echo "lintian reports errors or warnings without an override"; exit 1; }
echo "lintian: no error, no warning without an override"
