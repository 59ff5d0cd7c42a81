#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# The Windows stage: installs what is missing (mingw-w64, wine), builds wxMSW
# once into a cache outside the source tree (scripts/msw-toolkit.sh), builds
# GoogleTest and the project (library, demo, tests) for Windows in build-msw/,
# and runs the tests under wine, in a fresh wine prefix, on a virtual display
# of its own. The GTK program tests drive the Windows demo too when build/
# holds them (test.sh builds it first).
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${JOBS:-$(nproc)}"
build="$root/build-msw"
"$root/scripts/deps.sh" msw
wxprefix="$("$root/scripts/msw-toolkit.sh")"
toolchain="$root/cmake/mingw-w64.cmake"

# GoogleTest from Debian's source, with the same toolchain, once per build tree.
gtest="$build/googletest"
if [ ! -f "$gtest/.complete" ]; then
    echo "Building GoogleTest for Windows"
    cmake -S /usr/src/googletest -B "$build/googletest-build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest" -DBUILD_GMOCK=OFF \
        -Dgtest_disable_pthreads=OFF >/dev/null
    cmake --build "$build/googletest-build" --parallel "$jobs" >/dev/null
    cmake --install "$build/googletest-build" >/dev/null
    touch "$gtest/.complete"
fi

[ -f "$build/CMakeCache.txt" ] ||
    cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWXMSW_PREFIX="$wxprefix" -DGTEST_PREFIX="$gtest" \
        -DMASKCTRL_WERROR=ON
cmake --build "$build" --parallel "$jobs"

# The Windows package, and the example built against it alone.
(cd "$build" && rm -f maskctrl-*-win64.zip && cpack -G ZIP >/dev/null)
package="$(ls "$build"/maskctrl-*-win64.zip)"
echo "Windows package: $package"
rm -rf "$build/package" "$build/example"
mkdir "$build/package"
(cd "$build/package" && cmake -E tar xf "$package")
cmake -S "$root/examples" -B "$build/example" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DWXMSW_PREFIX="$wxprefix" -DCMAKE_PREFIX_PATH="$(ls -d "$build"/package/maskctrl-*-win64)" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build/example" --parallel "$jobs" >/dev/null
echo "The examples, built against the package: $build/example/dateandamount.exe, patterns.exe"

# A wine prefix made anew: cheaper than caching its 700 MB, and no state
# left over from an earlier run. No Mono or Gecko prompts, no crash dialog
# (it would hang the run), and unmanaged windows (four times faster without a
# window manager).
export WINEPREFIX="$build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$WINEPREFIX"
hostprogram="$root/build/tests/program_tests"
[ -x "$hostprogram" ] || hostprogram=""

"$root/scripts/with-display.sh" sh -c '
    set -e
    trap "wineserver -k 2>/dev/null || true" EXIT
    wineboot -i >/dev/null 2>&1 </dev/null
    # One server for the whole run, started apart from the pipes of ctest.
    wineserver -p >/dev/null 2>&1 </dev/null || true
    wine reg add "HKCU\\Software\\Wine\\WineDbg" /v ShowCrashDialog /t REG_DWORD /d 0 /f \
        >/dev/null 2>&1 </dev/null
    wine reg add "HKCU\\Software\\Wine\\X11 Driver" /v Managed /t REG_SZ /d N /f \
        >/dev/null 2>&1 </dev/null
    cd "$1"
    ctest --output-on-failure --parallel "$2" --label-exclude gui
    ctest --output-on-failure --label-regex gui
    if [ -n "$3" ]; then
        echo "The program tests, driving the Windows demo under wine"
        MASKDEMO="$1/app/maskdemo.exe" MASKDEMO_RUNNER="$4/cmake/wine-run.sh" "$3"
    fi
' sh "$build" "$jobs" "$hostprogram" "$root"
