#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# Installs what the tests need and is missing, then configures (the preset
# "plain" of CMakePresets.json) and builds the project in build/, with the
# shared library and the tests (the sanitizer and fuzzing builds use the
# static one). Configuring again each time keeps a tree that demo.sh made
# without the tests, or an older configure's, to the preset.
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh" test
cd "$root"
if [ -f build/CMakeCache.txt ]; then cmake --preset plain >/dev/null; else cmake --preset plain; fi
cmake --build --preset plain --parallel "$(nproc)"
