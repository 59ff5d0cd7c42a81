#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# A long fuzzing campaign: every target (or the ones named) runs at once for
# SECONDS in WORKERS parallel processes of its own (libFuzzer's -fork), so the
# campaign uses targets x WORKERS cores. What the workers learn is merged into
# the target's corpus, which is then minimised (-merge=1) back into
# fuzz/corpus/<target>; seeds named regression-* always stay. Prints each
# target's executions, rate and coverage; fails if any target found a fault
# (the input is kept as build-fuzz/campaign/<target>/crash-..., timeout-..., oom-...).
#
#   scripts/fuzz-campaign.sh [SECONDS [WORKERS [TARGET...]]]   # 600 s, 2 workers, all targets
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-600}"
workers="${2:-2}"
[ $# -gt 2 ] && shift 2 || set --
build="$root/build-fuzz"
(cd "$root" && cmake --preset fuzz >/dev/null)
# Each fuzzer and the longest input it takes, as the short runs take it too.
list="$root/fuzz/fuzzers.txt"
targets="$*"
[ -n "$targets" ] || targets="$(sed -n 's/^\(fuzz_[a-z_]*\) .*/\1/p' "$list")"
# Each fuzzer's target is maskctrl_<fuzzer>.
# shellcheck disable=SC2046,SC2086 # one target a word
cmake --build "$build" --parallel "$workers" --target $(printf 'maskctrl_%s ' $targets)

max_len() { sed -n "s/^$1 \([0-9]*\)$/\1/p" "$list"; }

for target in $targets; do
    name="${target#fuzz_}"
    dir="$build/campaign/$name"
    rm -rf "$dir"
    mkdir -p "$dir/corpus"
    echo "== $target: $seconds s in $workers workers"
    "$build/fuzz/$target" -fork="$workers" -ignore_crashes=0 -max_total_time="$seconds" \
        -max_len="$(max_len "$target")" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$dir/" "$dir/corpus" "$root/fuzz/corpus/$name" >"$dir/log" 2>&1 &
    echo $! >"$dir/pid"
done

failed=0
for target in $targets; do
    name="${target#fuzz_}"
    dir="$build/campaign/$name"
    wait "$(cat "$dir/pid")" || true
    findings="$(ls "$dir" | grep -cE '^(crash|timeout|oom|leak)-' || true)"
    # The fork mode's last status line: "#executions: cov: ... ft: ... corp: ... exec/s: ...".
    status="$(grep -E '^#[0-9]+: cov:' "$dir/log" | tail -n 1)"
    executions="$(echo "$status" | sed -n 's/^#\([0-9]*\):.*/\1/p')"
    rate="$(echo "$status" | sed -n 's/.* exec\/s:* \([0-9]*\).*/\1/p')"
    coverage="$(echo "$status" | sed -n 's/.* cov: \([0-9]*\) ft: \([0-9]*\).*/\1 edges, \2 features/p')"

    # The kept corpus: the smallest set of the old seeds and the new finds
    # that covers what they all cover.
    merged="$dir/merged"
    mkdir -p "$merged"
    "$build/fuzz/$target" -merge=1 -max_len="$(max_len "$target")" -timeout=10 -rss_limit_mb=2048 \
        "$merged" "$root/fuzz/corpus/$name" "$dir/corpus" >"$dir/merge.log" 2>&1
    find "$root/fuzz/corpus/$name" -type f ! -name 'regression-*' -delete
    cp "$merged"/* "$root/fuzz/corpus/$name/"
    kept="$(ls "$root/fuzz/corpus/$name" | wc -l)"
    size="$(cat "$root/fuzz/corpus/$name"/* | wc -c)"

    echo "$target: ${executions:-0} executions, ${rate:-0} exec/s, coverage ${coverage:-unknown}," \
        "$kept inputs kept ($size bytes), $findings findings"
    if [ "$findings" -ne 0 ]; then
        failed=1
        echo "$target found a fault; its log: $dir/log" >&2
    fi
done
exit "$failed"
