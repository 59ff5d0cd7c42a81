#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# Installs what is missing, then configures (once) and builds the project in
# build/, with the shared library (the sanitizer and fuzzing builds use the static one).
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
cache="$root/build/CMakeCache.txt"
if [ ! -f "$cache" ]; then
    cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_SHARED_LIBS=ON
elif ! grep -q '^BUILD_SHARED_LIBS:BOOL=ON$' "$cache"; then
    cmake "$root/build" -DBUILD_SHARED_LIBS=ON >/dev/null
fi
cmake --build "$root/build" --parallel "$(nproc)"
