#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# The Windows stage: installs what is missing (mingw-w64, wine), builds wxMSW
# once into a cache outside the source tree (scripts/msw-toolkit.sh: static
# with XRC, and as DLLs), builds GoogleTest and the project (library, XRC
# handler, demo, tests) for Windows in build-msw/ against the static toolkit
# and maskctrl.dll in build-msw/dll/ against the toolkit's DLLs, and runs the
# tests under wine, in a fresh wine prefix, on a virtual display of its own,
# then the package of both (tests/msw/package_test.sh). The GTK program tests
# drive the Windows demo too when build/ holds them (test.sh builds it first).
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${JOBS:-$(nproc)}"
build="$root/build-msw"
"$root/scripts/deps.sh" msw
wxprefix="$("$root/scripts/msw-toolkit.sh" static)"
wxshared="$("$root/scripts/msw-toolkit.sh" shared)"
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

# Both trees by their presets (CMakePresets.json), with the prefixes of the
# toolkits that msw-toolkit.sh gave.
cd "$root"
cmake --preset msw -DWXMSW_PREFIX="$wxprefix" >/dev/null
cmake --build --preset msw --parallel "$jobs"

# maskctrl.dll: the library alone, against the toolkit's DLLs; its exports.
cmake --preset msw-dll -DWXMSW_PREFIX="$wxshared" >/dev/null
cmake --build --preset msw-dll --parallel "$jobs"
"$root/tests/embed/exports_test.sh" "$build/dll/src/maskctrl.dll" "$root/include/maskctrl"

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
    # Wine now and then fails to start one of many programs started at once (a
    # logic test then fails in 0.01 s with no output): each gets a second start.
    ctest --output-on-failure --parallel "$2" --label-exclude gui --repeat until-pass:2
    ctest --output-on-failure --label-regex gui
    if [ -n "$3" ]; then
        echo "The program tests, driving the Windows demo under wine"
        MASKDEMO="$1/app/maskdemo.exe" MASKDEMO_RUNNER="$4/cmake/wine-run.sh" "$3"
    fi
    JOBS="$2" "$4/tests/msw/package_test.sh" "$1" "$1/dll" "$5" "$6" "$4"
' sh "$build" "$jobs" "$hostprogram" "$root" "$wxprefix" "$wxshared"
