#!/bin/sh
# Installs what is missing, builds the benchmarks in build-bench/ (Release) and
# runs them all RUNS times (default 1): the window-free logic, the control
# against a plain text field on a virtual display, and the demo's start-up and
# peak memory against the same dialog with plain fields. Each comparison ends
# with its ratio; after the runs, every ratio and figure is summed up as the
# median of the runs with the lowest and highest. Not part of the tests.
#   scripts/bench.sh [RUNS]
# BENCH_CPUS=13,14 pins the timed runs (not the build) to those cores, for a
# machine that others share.
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-1}"
"$root/scripts/deps.sh"
build="$root/build-bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release \
    -DMASKCTRL_BUILD_BENCH=ON -DMASKCTRL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"

pin=""
[ -z "$BENCH_CPUS" ] || pin="taskset -c $BENCH_CPUS"
rm -f "$build"/bench-run-*.txt

run_all() {
    echo "### Window-free logic"
    $pin "$build/bench/logic_bench"
    echo
    echo "### The control against a plain text field (virtual display)"
    $pin "$root/scripts/with-display.sh" "$build/bench/gui_bench"
    echo
    echo "### Start-up and peak memory of maskdemo against the same dialog with plain fields"
    # One display for all the starts; with-display.sh leaves GLX out, so GTK does
    # not load Mesa into the programs and drown the differences between them.
    $pin "$root/scripts/with-display.sh" "$build/bench/startup_bench" \
        "$build/app/maskdemo" "$build/bench/plaindemo" "$build/bench/plaindialog" 30
}

run=1
while [ "$run" -le "$runs" ]; do
    echo "##### Run $run of $runs ($(date -u '+%H:%M:%S UTC'))"
    out="$build/bench-run-$run.txt"
    status=0
    run_all >"$out" 2>&1 || status=$?
    cat "$out"
    [ "$status" -eq 0 ] || { echo "run $run failed with status $status" >&2; exit "$status"; }
    run=$((run + 1))
done

echo
echo "##### Summary of $runs run(s): median (lowest .. highest)"
# Lines "ratio LABEL: VALUE ..." and "figure LABEL: VALUE", in the order first seen.
cat "$build"/bench-run-*.txt | awk -F': ' '
    /^(ratio|figure) / {
        label = $1; split($2, words, " "); value = words[1] + 0
        if (!(label in count)) order[++labels] = label
        values[label, ++count[label]] = value
    }
    END {
        for (l = 1; l <= labels; ++l) {
            label = order[l]; n = count[label]
            for (i = 1; i <= n; ++i) sorted[i] = values[label, i]
            for (i = 2; i <= n; ++i)
                for (j = i; j > 1 && sorted[j - 1] > sorted[j]; --j) {
                    t = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = t
                }
            median = n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
            printf "%s: %.3f (%.3f .. %.3f)\n", label, median, sorted[1], sorted[n]
        }
    }'
