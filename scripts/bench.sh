#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# Installs what is missing, builds the demo as the README starts it (build/,
# shared library, through build.sh) and the benchmarks in build-bench/
# (Release), and runs them all RUNS times (default 1): the window-free logic;
# the control against a plain text field of the same size and font, with real
# keys through the X server of a virtual display; Qt 5's masked line edit
# against its plain one, measured the same way (skipped, with a message, where
# Qt 5 cannot be installed); and the start-up and peak memory of the README's
# demo against the same dialog with plain fields. Each comparison ends with its
# ratios, the floor against itself among them; after the runs, every ratio
# and figure is summed up as the median of the runs with the lowest and
# highest. Not part of the tests.
#   scripts/bench.sh [RUNS]
# BENCH_CPUS=13,14 pins the timed runs (not the builds) and their virtual
# display to those cores, for a machine that others share. BENCH_KEYS=N sets
# the keys a side of each keystroke comparison (default 1000).
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-1}"
keys="${BENCH_KEYS:-1000}"
"$root/scripts/deps.sh" test
"$root/scripts/deps.sh" bench || echo "Qt 5 could not be installed: its side will be skipped" >&2
"$root/scripts/build.sh"
demo="$root/build/app/maskdemo"
build="$root/build-bench"
jobs="$(nproc)"
[ "$jobs" -le 8 ] || jobs=8
(cd "$root" && cmake --preset bench >/dev/null && cmake --build --preset bench --parallel "$jobs")

pin=""
[ -z "$BENCH_CPUS" ] || pin="taskset -c $BENCH_CPUS"
rm -f "$build"/bench-run-*.txt

run_all() {
    echo "### Window-free logic"
    $pin "$build/bench/logic_bench"
    echo
    echo "### The control against a plain text field (real keys, virtual display)"
    $pin "$root/scripts/with-display.sh" "$build/bench/gui_bench" --rounds="$keys"
    echo
    echo "### Qt 5: a masked QLineEdit against a plain one (real keys, virtual display)"
    if [ -x "$build/bench/qt_bench" ]; then
        $pin "$root/scripts/with-display.sh" "$build/bench/qt_bench" --rounds="$keys"
    else
        echo "skipped: Qt 5 (qtbase5-dev, libqt5x11extras5-dev) is not installed"
    fi
    echo
    echo "### Start-up and peak memory of the README's maskdemo against the same dialog with plain fields"
    # One display for all the starts; with-display.sh leaves GLX out, so GTK does
    # not load Mesa into the programs and drown the differences between them.
    $pin "$root/scripts/with-display.sh" "$build/bench/startup_bench" \
        "$demo" "$build/bench/plaindemo" "$build/bench/plaindialog" 30
}

run=1
while [ "$run" -le "$runs" ]; do
    echo "##### Run $run of $runs ($(date -u '+%H:%M:%S UTC'), load average $(cut -d' ' -f1-3 /proc/loadavg))"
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
