#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# Builds wxMSW (static, mingw-w64) once into a cache outside the source tree,
# keyed by the toolkit's version and configure options, and prints its prefix.
# Later calls find it there and return at once.
set -e
version=3.2.2
options="--host=x86_64-w64-mingw32 --build=x86_64-pc-linux-gnu --with-msw
    --disable-shared --disable-debug --with-regex=builtin
    --without-libpng --without-libjpeg --without-libtiff --without-zlib
    --without-expat --without-liblzma --without-opengl --disable-svg
    --disable-xrc --disable-webview --disable-mediactrl --disable-stc
    --disable-aui --disable-richtext --disable-propgrid --disable-ribbon
    --disable-html --disable-htmlhelp"
key="$(printf '%s %s' "$version" "$options" | tr -s ' \n' '  ' | sha256sum | cut -c1-12)"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/maskctrl"
prefix="$cache/wxmsw-$version-$key"
# The stamp is written last: a build cut short is not taken for a finished one.
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

jobs="${JOBS:-$(nproc)}"
work="$(mktemp -d)"
chmod 755 "$work" # apt downloads as its own user
trap 'rm -rf "$work"' EXIT INT TERM
{
    echo "Building wxMSW $version into $prefix (once)"
    cd "$work"
    # Debian's source package of the GTK toolkit is the same source; its
    # upstream tarball is all the MSW build needs.
    apt-get source --download-only -qq "wxwidgets3.2"
    tarball="$(ls wxwidgets3.2_"$version"*.orig.tar.*)"
    tar xf "$tarball"
    mkdir "wxWidgets-$version/build-msw"
    cd "wxWidgets-$version/build-msw"
    # shellcheck disable=SC2086 # the options are words
    rm -rf "$prefix"
    ../configure $options --prefix="$prefix" >configure.log 2>&1 ||
        { tail -n 30 configure.log; exit 1; }
    make -j"$jobs" >make.log 2>&1 || { tail -n 30 make.log; exit 1; }
    make install >/dev/null
    touch "$prefix/.complete"
} >&2
echo "$prefix"
