#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# The Windows package as another machine gets it: one zip of the static build
# and the DLL build, unpacked away from both (the build's own staging removed
# first), must name no path of the machine it was made on; the example is
# built against it alone for each kind, with find_package and with
# pkg-config (the second example, patterns, with find_package), each kind must link what it should (the DLL kind maskctrl.dll
# and the toolkit's DLLs, the static kind none of them), and each program
# must start under wine and show what it starts with, the DLL kind finding
# maskctrl.dll in the package's bin/ through WINEPATH; so must the XRC example
# with the package's XRC handler (static kind).
# Runs inside scripts/test-msw.sh's wine session (WINEPREFIX, a display).
# Usage: package_test.sh STATIC_BUILD DLL_BUILD STATIC_WXMSW SHARED_WXMSW SOURCE
set -e
build="$1"
dll="$2"
wxstatic="$3"
wxshared="$4"
root="$5"
toolchain="$root/cmake/mingw-w64.cmake"
jobs="${JOBS:-$(nproc)}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

(cd "$build" && rm -f maskctrl-*-win64.zip &&
    cpack -G ZIP -D "CPACK_INSTALL_CMAKE_PROJECTS=$build;MaskCtrl;ALL;/;$dll;MaskCtrl;ALL;/" >/dev/null)
rm -rf "$build/_CPack_Packages"
package="$(ls "$build"/maskctrl-*-win64.zip)"
echo "Windows package: $package"
(cd "$work" && cmake -E tar xf "$package")
prefix="$(ls -d "$work"/maskctrl-*-win64)"

for file in bin/maskdemo.exe bin/maskctrl.dll lib/libmaskctrl.dll.a lib/libmaskctrl.a \
            lib/libmaskctrl_xrc.a include/maskctrl/maskxrc.h include/maskctrl/version.h \
            lib/pkgconfig/maskctrl.pc lib/pkgconfig/maskctrl-shared.pc lib/pkgconfig/maskctrl_xrc.pc \
            lib/cmake/MaskCtrl/MaskCtrlTargets-static.cmake lib/cmake/MaskCtrl/MaskCtrlTargets-shared.cmake; do
    [ -f "$prefix/$file" ] || { echo "not in the package: $file"; exit 1; }
done
# Text files only: the binaries' debugging information names the sources.
for path in "$root" "$build" "$dll" "$wxstatic" "$wxshared"; do
    named="$(grep -rIlF -- "$path" "$prefix" || true)"
    [ -z "$named" ] || { echo "the package names $path in:"; echo "$named"; exit 1; }
done

# One program per kind and way: CMake's find_package (the kind follows the
# toolkit found) and pkg-config (the kind's file, the toolkit named by wxprefix).
for kind in static shared; do
    wx="$wxstatic"
    module=maskctrl
    [ $kind = static ] || { wx="$wxshared"; module=maskctrl-shared; }
    cmake -S "$root/examples" -B "$work/cmake-$kind" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DWXMSW_PREFIX="$wx" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$work/cmake-$kind" --parallel "$jobs" >/dev/null
    runtime="-static"
    [ $kind = static ] || runtime="-static-libgcc -static-libstdc++"
    flags="$(PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" pkg-config --define-variable=wxprefix="$wx" \
        --cflags --libs $module)"
    # shellcheck disable=SC2086 # the flags are meant to split
    x86_64-w64-mingw32-g++-posix -std=c++17 -O1 "$root/examples/dateandamount.cpp" \
        -o "$work/pc-$kind.exe" $flags $runtime
done
# The XRC handler, with the static kind (the toolkit's DLLs are built without XRC).
[ -f "$work/cmake-static/xrcform.exe" ] ||
    { echo "find_package(MaskCtrl OPTIONAL_COMPONENTS xrc) gave no MaskCtrl::maskctrl_xrc"; exit 1; }
flags="$(PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" pkg-config --define-variable=wxprefix="$wxstatic" \
    --cflags --libs maskctrl_xrc)"
# shellcheck disable=SC2086 # the flags are meant to split
x86_64-w64-mingw32-g++-posix -std=c++17 -O1 "$root/examples/xrcform.cpp" -o "$work/pc-xrcform.exe" $flags -static

imports() { x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'; }
for program in "$work/cmake-static/dateandamount.exe" "$work/pc-static.exe" "$prefix/bin/maskdemo.exe" \
               "$work/cmake-static/patterns.exe" "$work/cmake-static/xrcform.exe" "$work/pc-xrcform.exe"; do
    if imports "$program" | grep -iE '^(maskctrl|wx|libwinpthread|libstdc)'; then
        echo "$program, of the static kind, needs these DLLs"
        exit 1
    fi
done
for program in "$work/cmake-shared/dateandamount.exe" "$work/pc-shared.exe" "$work/cmake-shared/patterns.exe"; do
    for wanted in maskctrl.dll wxmsw32u_core_gcc_custom.dll wxbase32u_gcc_custom.dll; do
        imports "$program" | grep -qxF $wanted ||
            { echo "$program does not load $wanted:"; imports "$program"; exit 1; }
    done
done
echo "the example built against the package for each kind, with find_package and pkg-config"

# wine's drive Z: is the host's root.
winpath() { printf 'Z:%s' "$1" | sed 's|/|\\|g'; }
version="$(PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" pkg-config --modversion maskctrl)"
for program in "$work/cmake-static/dateandamount.exe" "$work/pc-static.exe"; do
    SHOWS_RUNNER=wine "$root/tests/install/example_shows.sh" "$program" "$version"
done
SHOWS_RUNNER=wine "$root/tests/install/patterns_shows.sh" "$work/cmake-static/patterns.exe" "$version"
for program in "$work/cmake-static/xrcform.exe" "$work/pc-xrcform.exe"; do
    SHOWS_RUNNER=wine "$root/tests/install/xrcform_shows.sh" "$program" "$version"
done
dllpath="$(winpath "$prefix/bin");$(winpath "$wxshared/bin");$(winpath /usr/x86_64-w64-mingw32/lib)"
for program in "$work/cmake-shared/dateandamount.exe" "$work/pc-shared.exe"; do
    WINEPATH="$dllpath" SHOWS_RUNNER=wine "$root/tests/install/example_shows.sh" "$program" "$version"
done
WINEPATH="$dllpath" SHOWS_RUNNER=wine "$root/tests/install/patterns_shows.sh" "$work/cmake-shared/patterns.exe" "$version"
echo "each kind of the example started under wine, the DLL kind with maskctrl.dll from the package"
