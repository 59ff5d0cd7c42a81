#!/bin/sh
# Installs what is missing, builds the benchmarks in build-bench/ (Release) and
# runs them all: the window-free logic, the control against a plain text field
# on a virtual display, and the demo's start-up and peak memory against a
# minimal program. Each comparison ends with its ratio. Not part of the tests.
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
build="$root/build-bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release \
    -DMASKCTRL_BUILD_BENCH=ON -DMASKCTRL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"

echo "### Window-free logic"
"$build/bench/logic_bench"

echo
echo "### The control against a plain text field (virtual display)"
"$root/scripts/with-display.sh" "$build/bench/gui_bench"

echo
echo "### Start-up and peak memory of maskdemo against a minimal program"
# One display for all the starts; with-display.sh leaves GLX out, so GTK does
# not load Mesa into both programs and drown the difference between them.
"$root/scripts/with-display.sh" "$build/bench/startup_bench" \
    "$build/app/maskdemo" "$build/bench/plaindialog" 30
