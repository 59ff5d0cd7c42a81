#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# Installs a build into a fresh prefix and, against the install alone (never
# the source tree), builds the examples, the XRC one among them, with find_package and with pkg-config,
# and the embedding project of tests/embed/ the way a project does that found
# the toolkit with more of its libraries first; runs that project's program,
# and starts the examples, which must show what they start with, and the
# installed demo, on a virtual display. A shared build's programs must load the
# installed library, found through their run path.
set -e
build="$1"
source="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
# lib/, or lib/<multiarch>/ for a build configured with prefix /usr
lib="$(dirname "$(dirname "$(find "$work/prefix" -name maskctrl.pc)")")"
cmake -S "$source/examples" -B "$work/example" -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/example"

export PKG_CONFIG_PATH="$lib/pkgconfig"
# shellcheck disable=SC2046 # the flags are meant to split
for example in dateandamount patterns; do
    c++ -std=c++17 "$source/examples/$example.cpp" -o "$work/$example-pc" \
        $(pkg-config --cflags --libs maskctrl) -Wl,-rpath,"$lib"
done
# shellcheck disable=SC2046
c++ -std=c++17 "$source/examples/xrcform.cpp" -o "$work/xrcform-pc" \
    $(pkg-config --cflags --libs maskctrl_xrc) -Wl,-rpath,"$lib"
[ -x "$work/example/xrcform" ] || { echo "find_package(MaskCtrl OPTIONAL_COMPONENTS xrc) gave no MaskCtrl::maskctrl_xrc"; exit 1; }

"$source/tests/embed/embed_test.sh" package "$work/prefix"

# The library's catalogs, for a German user: a program in the prefix's bin
# finds them; one elsewhere gets English until it gives the
# prefix's share/locale as a lookup path prefix; either way the words are the
# build's own catalog's. Built as C++11, the headers' floor, with pkg-config.
if [ -d "$build/locale" ]; then
    # shellcheck disable=SC2046
    c++ -std=c++11 "$source/tests/install/translations.cpp" -o "$work/translations" \
        $(pkg-config --cflags --libs maskctrl) -Wl,-rpath,"$lib"
    cp "$work/translations" "$work/prefix/bin/translations"
    german() { env -u LC_ALL -u LC_MESSAGES LANGUAGE=de LANG=de_DE.UTF-8 "$@"; }
    outside="$(german "$work/translations")"
    given="$(german "$work/translations" "$work/prefix/share/locale")"
    inside="$(german "$work/prefix/bin/translations")"
    rm "$work/prefix/bin/translations"
    built="$(german "$work/translations" "$build/locale")"
    line() { printf '%s\n' "$1" | sed -n "$2p"; }
    german="$(line "$built" 2)"
    english="$(line "$built" 3)"
    [ "$(line "$built" 1)" = added ] && [ "$german" != "$english" ] ||
        { echo "the build's catalog gives no German:"; echo "$built"; exit 1; }
    [ "$(line "$given" 2)" = "$german" ] ||
        { echo "a program outside the prefix that gives its share/locale gets:"; echo "$given"; exit 1; }
    [ "$(line "$inside" 2)" = "$german" ] || { echo "a program in the prefix's bin gets:"; echo "$inside"; exit 1; }
    [ "$(line "$outside" 2)" = "$english" ] ||
        { echo "a program outside the prefix that gives no lookup path prefix gets:"; echo "$outside"; exit 1; }
    echo "translations: «$german» in the prefix's bin and with the lookup path prefix, «$english» elsewhere"
fi

loads() {
    loaded="$(ldd "$1" | awk -v name="$2" '$1 == name { print $3 }')"
    [ "$(realpath "$loaded")" = "$(realpath "$lib/$2")" ] ||
        { echo "$1 does not load $lib/$2"; ldd "$1"; exit 1; }
}
if [ -e "$lib/libmaskctrl.so.1" ]; then
    for program in "$work/example/dateandamount" "$work/dateandamount-pc" "$work/example/patterns" \
                   "$work/patterns-pc" "$work/prefix/bin/maskdemo" "$work/example/xrcform" "$work/xrcform-pc"; do
        loads "$program" libmaskctrl.so.1
    done
    for program in "$work/example/xrcform" "$work/xrcform-pc"; do
        loads "$program" libmaskctrl_xrc.so.1
    done
fi

# Each program must map its window within the time; then it is ended. The
# examples' headers must be of the version the pkg-config file gives.
version="$(pkg-config --modversion maskctrl)"
display() { "$source/scripts/with-display.sh" "$@"; }
display "$source/tests/install/example_shows.sh" "$work/example/dateandamount" "$version"
display "$source/tests/install/example_shows.sh" "$work/dateandamount-pc" "$version"
display "$source/tests/install/xrcform_shows.sh" "$work/example/xrcform" "$version"
display "$source/tests/install/xrcform_shows.sh" "$work/xrcform-pc" "$version"
display "$source/tests/install/patterns_shows.sh" "$work/example/patterns" "$version"
display "$source/tests/install/patterns_shows.sh" "$work/patterns-pc" "$version"
display "$source/tests/install/shows.sh" "$work/prefix/bin/maskdemo" "wxWidgets Application Template"
for file in share/applications/maskdemo.desktop share/icons/hicolor/16x16/apps/maskdemo.png \
            share/icons/hicolor/32x32/apps/maskdemo.png share/man/man1/maskdemo.1 \
            include/maskctrl/masktextctrl.h include/maskctrl/version.h include/maskctrl/maskxrc.h; do
    [ -f "$work/prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
echo "installed; the examples (the XRC one too) built with find_package and pkg-config, a project that found the toolkit's net first embedding it with find_package; all started"
