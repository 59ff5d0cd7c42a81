#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# Installs the Debian packages that the project needs and that are missing.
# This list is the one place where they are named.
#   deps.sh demo    what scripts/demo.sh needs: the compiler, CMake, the
#                   toolkit's development files, gettext for the catalogs,
#                   and the virtual display it shows the dialog on without one
#   deps.sh [test]  the demo's and what every test needs besides (build.sh)
#   deps.sh msw     what the Windows build needs instead: the mingw-w64 cross
#                   compiler and wine (and dpkg-source for Debian's expat
#                   source, wrestool to read a program's resources)
#   deps.sh bench   what the benchmarks may use besides (Qt 5's X11 extras, to
#                   hold the control's overhead beside that of Qt's masked
#                   line edit; scripts/bench.sh installs it)
# Qt 5 itself is in the tests' list: its line edit is the oracle of the input
# masks (tests/qtdiff). All but the demo add apt's source entries: the
# toolkit's source package gives the Windows build its source and the GTK
# build the toolkit's own text control tests.
set -e
DEMO_PACKAGES="
    cmake make g++ pkg-config gettext
    libwxgtk3.2-dev libgtk-3-dev
    xvfb xdotool imagemagick
"
TEST_PACKAGES="
    ninja-build libgtest-dev libbenchmark-dev
    clang libclang-rt-14-dev llvm-14 valgrind clang-tidy cppcheck dpkg-dev lintian doxygen
    abi-dumper abi-compliance-checker xz-utils
    wxglade
    debhelper libjs-jquery
    libx11-dev libxtst-dev libglib2.0-dev locales
    xauth x11-utils x11-xkb-utils xclip
    dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0
    time
    fonts-liberation
    qtbase5-dev
"
MSW_PACKAGES="
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    wine wine64
    libgtest-dev cmake make xvfb xauth xdotool imagemagick gettext
    dpkg-dev pkg-config icoutils
"
BENCH_PACKAGES="
    qtbase5-dev libqt5x11extras5-dev
"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
norecommends=""

case "${1:-test}" in
demo)
    PACKAGES="$DEMO_PACKAGES"
    ;;
test)
    PACKAGES="$DEMO_PACKAGES $TEST_PACKAGES"
    ;;
msw)
    PACKAGES="$MSW_PACKAGES"
    # Wine's recommendations (Mono, Gecko, fonts, ...) are not needed: 1 GB less.
    norecommends="--no-install-recommends"
    ;;
bench)
    PACKAGES="$BENCH_PACKAGES"
    ;;
*)
    echo "usage: $0 [demo|test|msw|bench]" >&2
    exit 2
    ;;
esac
# The toolkit's source comes from Debian's source package: apt needs deb-src.
if [ "$1" != demo ] && ! apt-cache showsrc wxwidgets3.2 2>/dev/null | grep -q '^Package:'; then
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
            $sudo tee /etc/apt/sources.list.d/maskctrl-src.sources >/dev/null
    else
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list |
            $sudo tee /etc/apt/sources.list.d/maskctrl-src.list >/dev/null
    fi
    $sudo apt-get update -qq
fi

missing=""
for package in $PACKAGES; do
    dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q "install ok installed" \
        || missing="$missing $package"
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $norecommends $missing
