#!/bin/sh
# Installs what is missing, builds, and runs every test: the plain build, the
# same tests built with AddressSanitizer and UndefinedBehaviorSanitizer, short
# runs of the fuzzers (FUZZ_SECONDS each, 30 by default), and a memory check of
# the real demo. Tests that open windows get virtual displays of their own; no
# display is needed.
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"
"$root/scripts/build.sh"

echo "== Tests built with AddressSanitizer and UndefinedBehaviorSanitizer"
[ -f "$root/build-asan/CMakeCache.txt" ] ||
    cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DMASKCTRL_SANITIZE=ON
cmake --build "$root/build-asan" --parallel "$jobs"
(cd "$root/build-asan" && ctest --output-on-failure --parallel "$jobs")

echo "== Fuzzing the window-free logic, ${FUZZ_SECONDS:-30} s each"
[ -f "$root/build-fuzz/CMakeCache.txt" ] ||
    CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DMASKCTRL_FUZZ=ON -DMASKCTRL_BUILD_TESTS=OFF
cmake "$root/build-fuzz" -DFUZZ_SECONDS="${FUZZ_SECONDS:-30}" >/dev/null
cmake --build "$root/build-fuzz" --parallel "$jobs" --target fuzz

echo "== Memory check of the demo"
"$root/scripts/memcheck.sh"

echo "== Tests"
cd "$root/build"
ctest --output-on-failure --parallel "$jobs"
