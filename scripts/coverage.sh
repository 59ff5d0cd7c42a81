#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# Line and branch coverage of the window-free logic in src/core/ with clang's
# source-based coverage: the logic tests run, and each fuzz target replays its
# committed corpus. Prints llvm-cov's report per file and writes an HTML
# report to build-cov/coverage/index.html; lines never run are listed with
#   llvm-cov-14 show -instr-profile=build-cov/coverage.profdata <binary> src/core/FILE
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-cov"
jobs="$(nproc)"
[ "$jobs" -gt 6 ] && jobs=6
cd "$root"
cmake --preset coverage >/dev/null
# The logic tests and every fuzzer.
cmake --build --preset coverage --parallel "$jobs"
fuzzers="$(sed -n 's/^\(fuzz_[a-z_]*\) .*/\1/p' "$root/fuzz/fuzzers.txt")"

profiles="$build/profiles"
rm -rf "$profiles"
mkdir -p "$profiles"
LLVM_PROFILE_FILE="$profiles/logic.profraw" LOCPATH="$build/tests/locales" \
    "$build/tests/logic_tests" --gtest_brief=1
objects="$build/tests/logic_tests"
for fuzzer in $fuzzers; do
    name="${fuzzer#fuzz_}"
    # -runs=0 with a directory only replays what is in it.
    LLVM_PROFILE_FILE="$profiles/$name.profraw" "$build/fuzz/$fuzzer" -runs=0 \
        "$root/fuzz/corpus/$name" 2>"$profiles/$name.log"
    objects="$objects -object=$build/fuzz/$fuzzer"
done

llvm-profdata-14 merge -sparse "$profiles"/*.profraw -o "$build/coverage.profdata"
# shellcheck disable=SC2086 # the objects are words
llvm-cov-14 report -instr-profile="$build/coverage.profdata" $objects "$root/src/core"
# shellcheck disable=SC2086
llvm-cov-14 show -format=html -output-dir="$build/coverage" -show-branches=count \
    -instr-profile="$build/coverage.profdata" $objects "$root/src/core"
echo "HTML report: $build/coverage/index.html"
