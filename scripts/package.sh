#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# Builds the Debian packages in build-deb/: libmaskctrl1 (the shared library),
# libmaskctrl-dev (headers, static library, .so link, CMake and pkg-config
# files) and maskdemo (the program, its desktop entry, icons and manual page).
# Two build trees with prefix /usr (so the libraries go to the multiarch
# directory) and Debian's build flags: one shared, one static. The control
# data, changelog, copyright and lintian overrides are in packaging/debian/.
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build-deb"
jobs="${JOBS:-$(nproc)}"
umask 022

export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
flags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"
for kind in shared static; do
    shared=OFF
    [ "$kind" = shared ] && shared=ON
    [ -f "$out/$kind/CMakeCache.txt" ] ||
        cmake -S "$root" -B "$out/$kind" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
            -DBUILD_SHARED_LIBS=$shared -DMASKCTRL_BUILD_TESTS=OFF \
            -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
            -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" >/dev/null
done
cmake --build "$out/shared" --parallel "$jobs"
cmake --build "$out/static" --parallel "$jobs" --target maskctrl

# dpkg's tools work in a source-like tree: debian/ with control and changelog,
# and a directory per binary package.
work="$out/tree"
rm -rf "$work"
mkdir -p "$work"
cp -r "$root/packaging/debian" "$work/debian"
cd "$work"
stage() { DESTDIR="$work/debian/$1" cmake --install "$out/$2" --component "$3" >/dev/null; }
stage libmaskctrl1 shared runtime
stage libmaskctrl-dev shared dev
stage libmaskctrl-dev static dev
stage maskdemo shared demo

version="$(dpkg-parsechangelog -S Version)"
multiarch="$(dpkg-architecture -q DEB_HOST_MULTIARCH)"
for package in libmaskctrl1 libmaskctrl-dev maskdemo; do
    dir="debian/$package"
    # What dh_strip, dh_compress, dh_installdocs and dh_fixperms would do.
    find "$dir" -type f \( -name '*.so.*' -o -path '*/bin/*' \) -exec \
        strip --remove-section=.comment --remove-section=.note --strip-unneeded {} +
    find "$dir" -type f -name '*.a' -exec \
        strip --strip-debug --remove-section=.comment --remove-section=.note \
            --enable-deterministic-archives {} +
    find "$dir" -type f -path '*/man/*' -exec gzip -9n {} +
    mkdir -p "$dir/usr/share/doc/$package" "$dir/DEBIAN"
    cp debian/copyright "$dir/usr/share/doc/$package/copyright"
    gzip -9nc debian/changelog >"$dir/usr/share/doc/$package/changelog.Debian.gz"
    if [ -f "debian/$package.lintian-overrides" ]; then
        mkdir -p "$dir/usr/share/lintian/overrides"
        cp "debian/$package.lintian-overrides" "$dir/usr/share/lintian/overrides/$package"
    fi
    find "$dir" -type d -exec chmod 755 {} +
    find "$dir" -type f -exec chmod 644 {} +
    find "$dir" -type f -path '*/bin/*' -exec chmod 755 {} +
    echo "misc:Depends=" >"debian/$package.substvars"
done

# The library's dependents ask for this version or later; ldconfig runs on install.
echo "libmaskctrl 1 libmaskctrl1 (>= ${version%-*})" >debian/libmaskctrl1/DEBIAN/shlibs
echo "activate-noawait ldconfig" >debian/libmaskctrl1/DEBIAN/triggers
chmod 644 debian/libmaskctrl1/DEBIAN/shlibs debian/libmaskctrl1/DEBIAN/triggers
dpkg-shlibdeps -Tdebian/libmaskctrl1.substvars debian/libmaskctrl1/usr/lib/"$multiarch"/libmaskctrl.so.1.*
dpkg-shlibdeps -Tdebian/maskdemo.substvars debian/maskdemo/usr/bin/maskdemo

rm -f "$out"/*.deb
for package in libmaskctrl1 libmaskctrl-dev maskdemo; do
    dir="debian/$package"
    (cd "$dir" && find . -type f ! -path './DEBIAN/*' -printf '%P\0' | LC_ALL=C sort -z |
        xargs -0r md5sum >DEBIAN/md5sums)
    chmod 644 "$dir/DEBIAN/md5sums"
    dpkg-gencontrol -p"$package" -P"$dir" -T"debian/$package.substvars"
    dpkg-deb --root-owner-group -Zxz --build "$dir" "$out" >/dev/null
done
ls "$out"/*.deb
