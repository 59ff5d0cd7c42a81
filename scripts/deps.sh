#!/bin/sh
# Installs the Debian packages that the project needs and that are missing.
# This list is the one place where they are named.
set -e
PACKAGES="
    cmake make g++ pkg-config
    libwxgtk3.2-dev libgtk-3-dev
    libgtest-dev libbenchmark-dev
    clang libclang-rt-14-dev valgrind clang-tidy cppcheck dpkg-dev lintian doxygen
    libx11-dev locales
    xvfb xauth xdotool x11-utils imagemagick
    dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0
    time
    fonts-liberation
"

missing=""
for package in $PACKAGES; do
    dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q "install ok installed" \
        || missing="$missing $package"
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
