#!/usr/bin/env bash
# Usage: tests/fuzz/run.sh [SECONDS] [FUZZER...]
# Builds the fuzzers and runs them for SECONDS each (20 unless given), all at once: database, slot, settings, reply and
# text, or those named. Each goes on from its corpus in build/fuzz/corpus/, which starts as its seeds. Fails when one
# finds a fault, and leaves the input in build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/build.sh

seconds=${1:-20}
(($# == 0)) || shift
fuzzers=("$@")
((${#fuzzers[@]})) || fuzzers=(database slot settings reply text)

out=build/fuzz
mkdir -p "$out/logs"
# The text fuzzer takes its fonts from the release build's baked content.
{ build release content && build fuzz fuzzers; } >"$out/logs/build.log" 2>&1 || { cat "$out/logs/build.log" >&2; exit 1; }

for fuzzer in "${fuzzers[@]}"; do
    [[ -x $out/bin/fuzz-$fuzzer ]] || { echo "no fuzzer named $fuzzer" >&2; exit 2; }
done
pids=()
for fuzzer in "${fuzzers[@]}"; do
    mkdir -p "$out/corpus/$fuzzer" "$out/findings/$fuzzer"
    "$out/bin/fuzz-$fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$out/findings/$fuzzer/" "$out/corpus/$fuzzer" >"$out/logs/$fuzzer.log" 2>&1 </dev/null &
    pids+=($!)
done

failed=0
passed=0
for i in "${!fuzzers[@]}"; do
    log=$out/logs/${fuzzers[i]}.log
    if wait "${pids[i]}"; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
        coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -1)
        # The inputs that it ran before it began to change them: its corpus, seeds included.
        corpus=$(sed -n 's/^#\([0-9]*\)[[:space:]]*INITED.*/\1/p' "$log" | head -n 1)
        if [[ $runs =~ ^[0-9]+$ && $corpus =~ ^[0-9]+$ ]] && ((runs > corpus)); then
            echo "fuzz-${fuzzers[i]}: $runs runs, $speed a second, $coverage, no finding"
            passed=$((passed + 1))
        else
            echo "fuzz-${fuzzers[i]}: ran ${runs:-no} inputs, no more than the ${corpus:-unknown} of its corpus:" \
                "it tried nothing new; see $log" >&2
            failed=$((failed + 1))
        fi
    else
        echo "fuzz-${fuzzers[i]}: FOUND A FAULT; the input is in $out/findings/${fuzzers[i]}/" >&2
        { grep -m1 -A50 -E 'ERROR|runtime error|refused' "$log" || tail -n 20 "$log"; } >&2
        failed=$((failed + 1))
    fi
done
echo "fuzz: $passed passed, $failed failed"
((failed == 0))
