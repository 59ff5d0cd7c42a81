#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# The Windows package as another machine gets it: one zip of the static build
# and the DLL build, unpacked away from both (the build's own staging removed
# first), must hold the licence, a README that lists what it holds, the
# examples and mingw-w64's libwinpthread-1.dll, and name no path of the
# machine it was made on; the package's examples are built against it alone
# for each kind, with find_package and with pkg-config (the second example,
# patterns, with find_package), each kind must link what it should (the DLL
# kind maskctrl.dll and the toolkit's DLLs, the static kind none of them), and
# each program must start under wine and show what it starts with, the DLL
# kind finding maskctrl.dll and the runtime through WINEPATH, which holds only
# the package's bin/ and the toolkit's; so must the XRC example with the
# package's XRC handler (static kind).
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

for file in LICENSE.txt README.txt examples/CMakeLists.txt bin/libwinpthread-1.dll \
            share/licenses/winpthreads/copyright.txt \
            bin/maskdemo.exe bin/maskctrl.dll lib/libmaskctrl.dll.a lib/libmaskctrl.a \
            lib/libmaskctrl_xrc.a include/maskctrl/maskxrc.h include/maskctrl/version.h \
            lib/pkgconfig/maskctrl.pc lib/pkgconfig/maskctrl-shared.pc lib/pkgconfig/maskctrl_xrc.pc \
            lib/cmake/MaskCtrl/MaskCtrlTargets-static.cmake lib/cmake/MaskCtrl/MaskCtrlTargets-shared.cmake; do
    [ -f "$prefix/$file" ] || { echo "not in the package: $file"; exit 1; }
done
cmp -s "$root/LICENSE" "$prefix/LICENSE.txt" || { echo "the package's LICENSE.txt is not LICENSE"; exit 1; }
# The README names the package's version and lists what is there.
version="$(PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" pkg-config --modversion maskctrl)"
[ "$(head -n 1 "$prefix/README.txt")" = "MaskCtrl $version for Windows (64-bit, mingw-w64)" ] ||
    { echo "the package's README.txt does not begin with its version, $version"; exit 1; }
listed="$(sed -n 's|^  \([a-z]*/[^ ]*\) .*|\1|p' "$prefix/README.txt")"
[ -n "$listed" ] || { echo "the package's README.txt lists no file"; exit 1; }
for file in $listed; do
    [ -e "$prefix/$file" ] || { echo "README.txt lists $file, which the package has not"; exit 1; }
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
    cmake -S "$prefix/examples" -B "$work/cmake-$kind" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DWXMSW_PREFIX="$wx" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$work/cmake-$kind" --parallel "$jobs" >/dev/null
    runtime="-static"
    [ $kind = static ] || runtime="-static-libgcc -static-libstdc++"
    flags="$(PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" pkg-config --define-variable=wxprefix="$wx" \
        --cflags --libs $module)"
    # shellcheck disable=SC2086 # the flags are meant to split
    x86_64-w64-mingw32-g++-posix -std=c++17 -O1 "$prefix/examples/dateandamount.cpp" \
        -o "$work/pc-$kind.exe" $flags $runtime
done
# The XRC handler, with the static kind (the toolkit's DLLs are built without XRC).
[ -f "$work/cmake-static/xrcform.exe" ] ||
    { echo "find_package(MaskCtrl OPTIONAL_COMPONENTS xrc) gave no MaskCtrl::maskctrl_xrc"; exit 1; }
flags="$(PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" pkg-config --define-variable=wxprefix="$wxstatic" \
    --cflags --libs maskctrl_xrc)"
# shellcheck disable=SC2086 # the flags are meant to split
x86_64-w64-mingw32-g++-posix -std=c++17 -O1 "$prefix/examples/xrcform.cpp" -o "$work/pc-xrcform.exe" $flags -static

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

# Every DLL that the DLL kind loads, and those load in turn, is the package's,
# the toolkit's or Windows' own (wine's system32): none of the build machine.
system32="$WINEPREFIX/drive_c/windows/system32"
needed="$work/cmake-shared/dateandamount.exe $work/pc-shared.exe $work/cmake-shared/patterns.exe"
seen=""
while [ -n "$needed" ]; do
    # shellcheck disable=SC2086 # the paths have no blanks
    set -- $needed
    needed=""
    for binary in "$@"; do
        for name in $(imports "$binary"); do
            case " $seen " in *" $name "*) continue ;; esac
            seen="$seen $name"
            found="$(find "$prefix/bin" "$wxshared/bin" "$system32" -maxdepth 1 -iname "$name" | head -n 1)"
            [ -n "$found" ] || { echo "$binary loads $name, which neither the package nor the toolkit has"; exit 1; }
            case "$found" in "$system32"/*) ;; *) needed="$needed $found" ;; esac
        done
    done
done
# wine's drive Z: is the host's root.
winpath() { printf 'Z:%s' "$1" | sed 's|/|\\|g'; }
for program in "$work/cmake-static/dateandamount.exe" "$work/pc-static.exe"; do
    SHOWS_RUNNER=wine "$root/tests/install/example_shows.sh" "$program" "$version"
done
SHOWS_RUNNER=wine "$root/tests/install/patterns_shows.sh" "$work/cmake-static/patterns.exe" "$version"
for program in "$work/cmake-static/xrcform.exe" "$work/pc-xrcform.exe"; do
    SHOWS_RUNNER=wine "$root/tests/install/xrcform_shows.sh" "$program" "$version"
done
# Only the package's bin/ and the toolkit's: a runtime DLL that neither ships
# (mingw-w64's libwinpthread-1.dll, which the toolkit's DLLs need too) would
# be missing on another machine, and wine says so (c0000135).
dllpath="$(winpath "$prefix/bin");$(winpath "$wxshared/bin")"
for program in "$work/cmake-shared/dateandamount.exe" "$work/pc-shared.exe"; do
    WINEPATH="$dllpath" SHOWS_RUNNER=wine "$root/tests/install/example_shows.sh" "$program" "$version"
done
WINEPATH="$dllpath" SHOWS_RUNNER=wine "$root/tests/install/patterns_shows.sh" "$work/cmake-shared/patterns.exe" "$version"
echo "each kind of the example started under wine, the DLL kind with maskctrl.dll from the package"
