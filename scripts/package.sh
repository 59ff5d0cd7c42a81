#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# Builds the source package and the binary packages of debian/ with
# dpkg-buildpackage, in build-deb/ (outside the source tree, thrown away each
# time): a copy of the tree's files (those git tracks or would track) in
# build-deb/maskctrl-VERSION/, the packages beside it. Its build trees stay:
# obj-shared/ and obj-static/ (the static library, configured with the demo).
# The build dependencies are installed from debian/control when missing.
# JOBS: the build's parallel jobs (all processors).
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build-deb"
jobs="${JOBS:-$(nproc)}"
version="$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)"
tree="$out/maskctrl-$version"
umask 022

if ! (cd "$root" && dpkg-checkbuilddeps >/dev/null 2>&1); then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    DEBIAN_FRONTEND=noninteractive $sudo apt-get build-dep -y -qq "$root"
fi

rm -rf "$out"
mkdir -p "$tree"
# A file deleted but not yet committed is still in git's list: it is skipped.
(cd "$root" && git ls-files -z --cached --others --exclude-standard) |
    tar -C "$root" --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -C "$tree" -xf -
cd "$tree"
DEB_BUILD_OPTIONS="parallel=$jobs nocheck${DEB_BUILD_OPTIONS:+ $DEB_BUILD_OPTIONS}" \
    dpkg-buildpackage --unsigned-source --unsigned-changes >"$out/build.log" 2>&1 ||
    { tail -n 60 "$out/build.log"; echo "dpkg-buildpackage failed; the whole log: $out/build.log"; exit 1; }
# What dpkg-gensymbols says of the libraries' symbols against debian/libmaskctrl1.symbols.
grep -A 40 '^dpkg-gensymbols: warning' "$out/build.log" || true
ls "$out"/*.deb "$out"/*.dsc
