#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# Writes the ABI baseline that the test AbiMatchesBaseline holds the shared
# library to (abi/maskctrl-MAJOR.MINOR.dump.xz and its SONAME beside it), from
# the library as build/ builds it now, replacing the one there. Run it only on
# purpose: after a deliberate break that came with a new SONAME, or at a
# release whose additions the next ones must keep; then commit abi/.
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh"
"$root/tests/abi/abi_test.sh" "$root/build/src/libmaskctrl.so" "$root" \
    "$root/build/tests/abi/baseline" --write-baseline
