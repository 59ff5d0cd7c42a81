#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# Unpacks the Debian packages of build-deb/ (scripts/package.sh) into a
# throw-away root (never the machine's /usr), builds the examples, the XRC one
# among them, against the unpacked libraries with find_package (the shared
# libraries, and the static ones with MASKCTRL_USE_STATIC) and with pkg-config
# (shared, and static with --static), starts them and the packaged demo on a
# virtual display, checks that the API reference needs no more of its
# JavaScript than Debian's jQuery and that NEWS is installed, runs the
# dpkg-gensymbols command of docs/testing.md on the built tree, and runs
# lintian --pedantic on the source and binary packages: any tag without an
# override fails.
set -e
source="$(cd "$(dirname "$0")/../.." && pwd)"
debs="${1:-$source/build-deb}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
root="$work/root"
lib="$root/usr/lib/$(dpkg-architecture -q DEB_HOST_MULTIARCH)"

for deb in "$debs"/libmaskctrl1_*.deb "$debs"/libmaskctrl-dev_*.deb "$debs"/maskdemo_*.deb \
           "$debs"/libmaskctrl-doc_*.deb; do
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
# shellcheck disable=SC2046
c++ -std=c++17 "$source/examples/xrcform.cpp" -o "$work/xrc-pc" $(pkg-config --cflags --libs maskctrl_xrc)
# Linking the static libraries takes what pkg-config --static gives, and nothing more.
static() { sed 's/-lmaskctrl_xrc /-l:libmaskctrl_xrc.a /; s/-lmaskctrl /-l:libmaskctrl.a /'; }
# shellcheck disable=SC2046
c++ -std=c++17 "$source/examples/dateandamount.cpp" -o "$work/pc-static" $(pkg-config --cflags maskctrl) \
    $(pkg-config --static --libs maskctrl | static)
# shellcheck disable=SC2046
c++ -std=c++17 "$source/examples/xrcform.cpp" -o "$work/xrc-pc-static" $(pkg-config --cflags maskctrl_xrc) \
    $(pkg-config --static --libs maskctrl_xrc | static)

# The shared ones load the unpacked library; the static one needs none.
export LD_LIBRARY_PATH="$lib"
loads() {
    loaded="$(ldd "$1" | awk -v name="$2" '$1 == name { print $3 }')"
    [ "$(realpath "$loaded")" = "$(realpath "$lib/$2")" ] || { echo "$1 does not load $lib/$2"; exit 1; }
}
for program in "$work/shared/dateandamount" "$work/pc" "$root/usr/bin/maskdemo" \
               "$work/shared/xrcform" "$work/xrc-pc"; do
    loads "$program" libmaskctrl.so.1
done
for program in "$work/shared/xrcform" "$work/xrc-pc"; do
    loads "$program" libmaskctrl_xrc.so.1
done
for program in "$work/static/dateandamount" "$work/pc-static" "$work/static/xrcform" "$work/xrc-pc-static"; do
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
    for program in "$1/shared/xrcform" "$1/static/xrcform" "$1/xrc-pc" "$1/xrc-pc-static"; do
        "$2/xrcform_shows.sh" "$program" "$4"
    done
    "$2/shows.sh" "$3" "wxWidgets Application Template"' \
    sh "$work" "$source/tests/install" "$root/usr/bin/maskdemo" "$(pkg-config --modversion maskctrl)"
echo "unpacked packages: examples built with find_package and pkg-config, each shared and static, all started"

# The reference's jquery.js is Debian's, which is jQuery alone: its pages may
# load that and Doxygen's dynsections.js, nothing that needs Doxygen's own build.
html="$root/usr/share/doc/libmaskctrl-dev/html"
target="$(realpath -m --relative-to="$root" "$html/$(readlink "$html/jquery.js")")"
[ -L "$html/jquery.js" ] && [ "$target" = usr/share/javascript/jquery/jquery.js ] && [ -f "/$target" ] ||
    { echo "$html/jquery.js is not a link to Debian's jQuery"; exit 1; }
scripts="$(grep -ho '<script [^>]*src="[^"]*"' "$html"/*.html | sed 's/.*src="//; s/"$//' | sort -u | tr '\n' ' ')"
[ "$scripts" = "dynsections.js jquery.js " ] || { echo "the API reference loads: $scripts"; exit 1; }
echo "API reference: on Debian's jQuery, loading $scripts"
# NEWS, as the tree has it, is installed with the API reference.
news="$(find "$root/usr/share/doc" -name 'NEWS*' ! -type d)"
[ -n "$news" ] && [ "$(printf '%s\n' "$news" | wc -l)" = 1 ] && zcat -f "$news" | cmp -s - "$source/NEWS" ||
    { echo "the packages do not hold the tree's NEWS once: ${news:-none}"; exit 1; }

# The command of docs/testing.md that compares the built libraries' symbols with
# debian/libmaskctrl1.symbols, run as written in the built tree: it must print
# nothing there, and with entries taken out of the file it must print each
# of them as the file writes it, demangled.
command="$(awk '/^```/ { if (block ~ /dpkg-gensymbols/) { printf "%s", block; exit } block = ""; inside = !inside; next }
    inside { block = block $0 "\n" }' "$source/docs/testing.md")"
[ -n "$command" ] || { echo "docs/testing.md has no block with the dpkg-gensymbols command"; exit 1; }
tree="$debs/maskctrl-$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)"
symbols() { (cd "$1" && sh -c "$command") 2>"$work/gensymbols.err" </dev/null; }
differences="$(symbols "$tree")" && [ -z "$differences" ] && [ ! -s "$work/gensymbols.err" ] ||
    { echo "the built libraries' symbols differ from debian/libmaskctrl1.symbols:";
      echo "$differences"; cat "$work/gensymbols.err"; exit 1; }
# The first, a middle and the last entry that is not optional, of either library.
taken="$(grep '^ (c++)"' "$tree/debian/libmaskctrl1.symbols" | awk '{ line[NR] = $0 }
    END { print line[1]; print line[int(NR / 2)]; print line[NR] }')"
mkdir -p "$work/gensymbols/debian"
cp -a "$tree/debian/control" "$tree/debian/changelog" "$tree/debian/libmaskctrl1" "$work/gensymbols/debian/"
grep -vxF "$taken" "$tree/debian/libmaskctrl1.symbols" >"$work/gensymbols/debian/libmaskctrl1.symbols"
# dpkg-gensymbols -c4 fails here, and c++filt after it does not.
differences="$(symbols "$work/gensymbols")" || true
printf '%s\n' "$taken" | sed 's/^ (c++)"\(.*\)" /+ \1 /' | while IFS= read -r wanted; do
    printf '%s\n' "$differences" | grep -qxF "$wanted" ||
        { echo "the dpkg-gensymbols command of docs/testing.md does not print: $wanted"; echo "$differences"; exit 1; }
done
echo "symbols: the built libraries' are debian/libmaskctrl1.symbols', by the command of docs/testing.md"

# Source and binary packages (the .changes names them all, dbgsym included).
# Overridden tags are shown with their reasons (O: and N: lines); any other
# tag, pedantic and informational ones included, fails.
report="$(lintian --pedantic --display-info --tag-display-limit 0 --show-overrides "$debs"/*.changes 2>&1 |
    grep -v "running with root privileges" || true)"
echo "lintian:"
printf '%s\n' "$report"
! printf '%s\n' "$report" | grep -q -v -e '^[A-Z]:' -e '^$' || { echo "lintian did not run cleanly"; exit 1; }
! printf '%s\n' "$report" | grep -q '^[EWIP]: ' || { echo "lintian reports tags without an override"; exit 1; }
echo "lintian --pedantic: no tag without an override"
