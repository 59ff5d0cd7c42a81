#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# Builds wxMSW (mingw-w64) once into a cache outside the source tree, keyed by
# the toolkit's version, kind and configure options, and prints its prefix.
# Later calls find it there and return at once.
#   msw-toolkit.sh [static]   static libraries with XML and XRC (what the
#                             tests, the demo and the static library use)
#   msw-toolkit.sh shared     the toolkit's DLLs without XML, XRC and the
#                             debug report (what maskctrl.dll is built and
#                             tested against)
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
version=3.2.2
expat_version=2.5.0
kind="${1:-static}"
# Precompiled headers (wx/wxprec.h) about halve the build's time.
options="--host=x86_64-w64-mingw32 --build=x86_64-pc-linux-gnu --with-msw
    --disable-debug --with-regex=builtin --enable-pch
    --without-libpng --without-libjpeg --without-libtiff --without-zlib
    --without-liblzma --without-opengl --disable-svg
    --disable-webview --disable-mediactrl --disable-stc
    --disable-aui --disable-richtext --disable-propgrid --disable-ribbon
    --disable-html --disable-htmlhelp"
case "$kind" in
static)
    # Debian's source of the toolkit has no bundled expat (its +dfsg tarball
    # drops src/expat): Debian's own expat source is built beside it, static,
    # into the same prefix, so that wx-config's -lexpat finds it there.
    options="$options --disable-shared --with-expat=sys --enable-xrc"
    with_expat="expat-$expat_version"
    ldflags=""
    ;;
shared)
    # The GCC runtime linked into each DLL, as cmake/mingw-w64.cmake links
    # maskctrl.dll and the programs with these DLLs: they need no mingw DLL
    # but winpthread's.
    options="$options --enable-shared --without-expat --disable-xrc --disable-debugreport"
    with_expat=""
    ldflags="-static-libgcc -static-libstdc++"
    ;;
*)
    echo "usage: $0 [static|shared]" >&2
    exit 2
    ;;
esac
key="$(printf '%s %s %s %s' "$version" "$with_expat" "$options" "$ldflags" | tr -s ' \n' '  ' | sha256sum | cut -c1-12)"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/maskctrl"
prefix="$cache/wxmsw-$version-$kind-$key"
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
    echo "Building wxMSW $version ($kind) into $prefix (once)"
    started="$(date +%s)"
    cd "$work"
    rm -rf "$prefix"
    if [ -n "$with_expat" ]; then
        # The newest source version of Debian's expat that the mirror holds,
        # unpacked with Debian's patches (its security fixes).
        for candidate in $(apt-cache showsrc expat | sed -n "s/^Version: \($expat_version-.*\)/\1/p" |
            sort -r -V); do
            apt-get source -qq --download-only "expat=$candidate" >/dev/null 2>&1 && break
            rm -f expat_*
        done
        dsc="$(ls expat_"$expat_version"-*.dsc)" || { echo "no source of Debian's expat $expat_version"; exit 1; }
        dpkg-source -x -q "$dsc" expat >expat.log 2>&1 || { tail -n 30 expat.log; exit 1; }
        # Debian's patches test XML_DTD as 1, which autotools define and
        # CMake's expat_config.h only as empty: given here, and the
        # header's left undefined.
        cmake -S expat/expat -B expat-build -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
            -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
            -DEXPAT_SHARED_LIBS=OFF -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF \
            -DEXPAT_BUILD_TESTS=OFF -DEXPAT_BUILD_DOCS=OFF -DEXPAT_BUILD_PKGCONFIG=OFF \
            -DEXPAT_DTD=OFF -DCMAKE_C_FLAGS=-DXML_DTD=1 >>expat.log 2>&1 ||
            { tail -n 30 expat.log; exit 1; }
        cmake --build expat-build --parallel "$jobs" >>expat.log 2>&1 || { tail -n 30 expat.log; exit 1; }
        cmake --install expat-build >/dev/null
        cppflags="-I$prefix/include"
        ldflags="$ldflags -L$prefix/lib"
    fi
    # Debian's source package of the GTK toolkit is the same source; its
    # upstream tarball is all the MSW build needs.
    apt-get source --download-only -qq "wxwidgets3.2"
    tarball="$(ls wxwidgets3.2_"$version"*.orig.tar.*)"
    tar xf "$tarball"
    mkdir "wxWidgets-$version/build-msw"
    cd "wxWidgets-$version/build-msw"
    # shellcheck disable=SC2086 # the options are words
    CPPFLAGS="${cppflags:-}" LDFLAGS="$ldflags" ../configure $options --prefix="$prefix" >configure.log 2>&1 ||
        { tail -n 30 configure.log; exit 1; }
    make -j"$jobs" >make.log 2>&1 || { tail -n 30 make.log; exit 1; }
    make install >/dev/null
    touch "$prefix/.complete"
    echo "wxMSW $version ($kind) built in $(($(date +%s) - started)) s with $jobs jobs"
} >&2
echo "$prefix"
