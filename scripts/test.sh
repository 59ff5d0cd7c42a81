#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# Installs what is missing, builds, and runs every test: clang-tidy and
# cppcheck, the tests built with AddressSanitizer and UndefinedBehaviorSanitizer
# (gcc, warnings as errors), a clang build (warnings as errors) with short runs
# of the fuzzers (FUZZ_SECONDS each, 30 by default), a memory check of the real
# demo, the tests of the plain build (shared library), installing and embedding
# included, and the shared library's ABI held to the baseline in abi/
# (AbiMatchesBaseline), the API reference (a Doxygen warning fails), the Debian
# packages: built by dpkg-buildpackage, unpacked into a throw-away directory,
# used, and checked by lintian, and the Windows build with its tests under
# wine (scripts/test-msw.sh).
# Tests that open windows get virtual displays of their own; no display is needed.
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"
"$root/scripts/build.sh"
"$root/scripts/lint.sh"

# Each build tree is configured by its preset of CMakePresets.json.
cd "$root"
configure() { cmake --preset "$@" >/dev/null; }

echo "== Tests built with AddressSanitizer and UndefinedBehaviorSanitizer"
configure asan
cmake --build --preset asan --parallel "$jobs"
ctest --preset asan --parallel "$jobs"

echo "== clang build; fuzzing the window-free logic, ${FUZZ_SECONDS:-30} s each"
configure fuzz -DFUZZ_SECONDS="${FUZZ_SECONDS:-30}"
cmake --build --preset fuzz --parallel "$jobs"
cmake --build --preset fuzz-run --parallel "$jobs"

echo "== Memory check of the demo"
"$root/scripts/memcheck.sh"

echo "== Tests"
ctest --preset plain --parallel "$jobs"

echo "== API reference (Doxygen, warnings as errors)"
cmake --build "$root/build" --target maskctrl_docs
# Its classes' pages, no internals, the toolkit's classes linked to the
# toolkit's reference, the README's links and pictures resolved, each public
# header's file page and an entry for each exported symbol.
/usr/bin/python3 "$root/docs/check.py" "$root/build/docs/html"
echo "written to $root/build/docs/html/index.html"

echo "== Debian packages (dpkg-buildpackage)"
JOBS="$jobs" "$root/scripts/package.sh"
echo "== The static library installed into a fresh prefix, and embedded"
# The package build's static tree, of which the package build made the libraries only.
static="$(echo "$root"/build-deb/maskctrl-*/obj-static)"
cmake --build "$static" --parallel "$jobs"
"$root/tests/install/install_test.sh" "$static" "$root"
echo "== Debian packages: unpacked, embedded, lintian"
"$root/tests/install/deb_test.sh" "$root/build-deb"

echo "== Windows build (mingw-w64, wxMSW) and its tests under wine"
"$root/scripts/test-msw.sh"
