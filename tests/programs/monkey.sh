#!/usr/bin/env bash
# The long form of the random touches: each monkey scenario on many seeds, with FACTOR times the touches of its short
# form, JOBS at once. Prints a line for each run, then the touches in all and the popups reached and not reached.
# Usage: monkey.sh BIN_DIR SEEDS FACTOR [JOBS]
set -euo pipefail
bin=$1 seeds=$2 factor=$3 jobs=${4:-4}
scripts=$(cd "$(dirname "$0")/../scripts" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ln -s "$scripts/steps" "$work/steps"

names=()
for scenario in monkey-new monkey-late monkey-mid; do
    awk -v factor="$factor" '$1 == "monkey" { $2 *= factor } { print }' "$scripts/$scenario.drive" >"$work/$scenario.drive"
    names+=("$scenario")
done

play() {
    local scenario=$1 seed=$2 log=$work/$1.$2.log started=$SECONDS
    local status=0 fault=""
    "$bin/coinmarch-drive" --seed "$seed" "$work/$scenario.drive" >"$log" 2>&1 || status=$?
    ((status == 0)) || fault=" $(grep -v '^popups' "$log" | tail -n 1)"
    # Each monkey lists the popups that it reached once it has played to its end.
    local monkeys ended
    monkeys=$(grep -c '^monkey ' "$work/$scenario.drive" || true) ended=$(grep -c '^popups reached:' "$log" || true)
    if ((status == 0 && (monkeys == 0 || ended < monkeys))); then
        status=1 fault=" $ended of its $monkeys monkeys played to their end"
    fi
    echo "$scenario seed $seed: status $status, $((SECONDS - started)) s$fault"
}
export -f play
export bin work

started=$SECONDS
for ((seed = 1; seed <= seeds; seed++)); do
    for scenario in "${names[@]}"; do echo "$scenario $seed"; done
done | xargs -r -P "$jobs" -L 1 bash -c 'play "$0" "$1"' | tee "$work/runs"

touches=0
for scenario in "${names[@]}"; do
    touches=$((touches + seeds * $(awk '$1 == "monkey" { n += $2 } END { print n + 0 }' "$work/$scenario.drive")))
done
((touches > 0)) || { echo "the scenarios hold no monkey, or there were no seeds: nothing was touched" >&2; exit 1; }
reached() { sed -n "s/^popups $1: //p" "$work"/*.log | tr ' ' '\n' | sed '/^$/d' | sort -u; }
echo "$touches touches over $seeds seeds in $((SECONDS - started)) s; $(grep -vc ': status 0,' "$work/runs" || true) runs failed"
echo "reached: $(reached reached | tr '\n' ' ')"
echo "not reached: $(comm -23 <(reached "not reached") <(reached reached) | tr '\n' ' ')"
! grep -v ': status 0,' "$work/runs" >/dev/null
