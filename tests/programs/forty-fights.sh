#!/usr/bin/env bash
# Plays forty fights with four level-40 guards and watches the numbers and marks of each for a minute: seeds 1 to 5,
# the first world's hardest cell and a hive, with and without auto-move, in both shapes of screen. Prints a table of
# every figure of the marks, one fight a row; a fight whose figures miss their targets is marked so. Not among the
# tests: with four fights at once it takes about forty seconds and six cores.
# Usage: forty-fights.sh BIN_DIR [JOBS]
set -euo pipefail
PATH=$1:$PATH
jobs=${2:-1}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

fight() {
    local seed=$1 cell=$2 auto=$3 size=$4 name="$1 $2 $3 $4" press=""
    [[ $auto == auto ]] && press="press tglAutoMove"
    local figures status=ok
    figures=$(coinmarch-drive --seed "$seed" --size "$size" --data-dir "$(mktemp -d -p "$out")" - 2>"$out/$seed-$cell-$auto-$size.err" <<EOF2 |
skip-tutorial
party 1103 1301 1503 1801
level-guards 40
explore $cell
until playView
$press
marks 60 2
EOF2
        grep '^marks:') || status=missed
    [[ -n $figures ]] || status=failed
    grep -q 'fewer than\|no blow\|raised an error\|timed out' "$out/$seed-$cell-$auto-$size.err" && status=failed
    [[ $status == ok ]] && grep -q . "$out/$seed-$cell-$auto-$size.err" && status=missed
    echo "$name $status ${figures#marks: }"
}
export -f fight
export out

start=$SECONDS
rows=$(for seed in 1 2 3 4 5; do for cell in hardest hive; do for auto in manual auto; do for size in 720x1280 720x1600; do
    echo "$seed $cell $auto $size"
done; done; done; done | xargs -P "$jobs" -L 1 bash -c 'fight "$@"' _ | sort -n -k1,1 -k2,2 -k3,3 -k4,4)
# A header from the names of the figures, then their values.
read -r -a first <<<"$(head -1 <<<"$rows")"
header="seed cell move size result"
for ((i = 5; i < ${#first[@]}; i += 2)); do header+=" ${first[i]}"; done
{
    echo "$header"
    while read -r -a row; do
        line="${row[*]:0:5}"
        for ((i = 6; i < ${#row[@]}; i += 2)); do line+=" ${row[i]}"; done
        echo "$line"
    done <<<"$rows"
} | column -t
echo "forty fights in $((SECONDS - start)) s"
