#!/usr/bin/env bash
# Kills the game at moments spread over a day change, after the one building had its pop collected that day. Whenever
# the save found afterwards is of the new day, the building must pop again in it.
# Usage: kill-day.sh BIN_DIR KILLS
set -euo pipefail
PATH=$1:$PATH
steps=$(dirname "$0")/../scripts/steps
prepared=$(mktemp -d)
data=$(mktemp -d)
trap 'rm -rf "$prepared" "$data"' EXIT

drive=(coinmarch-drive --data-dir "$data" --scene Home -)
enter=$'until txtTapToPlay\npress pnlTitle'
building=t_world.0.buildings.0
# The world's second and the building's pop, as saved.
survey=$'until txtTapToPlay\nsaved t_world.0.pass_time\nsaved '$building$'.material_id\nsaved '$building.drop_count

# A farm beside the home town, whose first pop is collected.
collected=$("${drive[@]}" <<END | tail -n 1
skip-tutorial
open-cells 1
contracted 201
give gold 1000
give material 201 5
include $steps/enter-town.drive
tap-cell 37
press btnBuild
until mapBuildingPopup
double-tap btnBuildBase[0]
gone mapBuildingPopup
until m_PopFukidasi 180
tap-cell bubble
saved $building.drop_count == 0
saved t_world.0.pass_time
END
)
day=$((collected / 180))
cp -a "$data/." "$prepared"

# How long the game takes to reach the summary of the day, at the pace of the rounds below.
toSummary="$enter"$'\nuntil passDayBonusPopup 200'
started=$(date +%s%3N)
"${drive[@]}" <<<"$toSummary" >/dev/null
span=$(($(date +%s%3N) - started))

for ((round = 1; round <= $2; round++)); do
    rm -rf "$data" && cp -a "$prepared" "$data"
    # From well before the day's save to well after it, evenly, with a little chance.
    delay=$((span * (60 + 90 * (round - 1) / ($2 > 1 ? $2 - 1 : 1) + RANDOM % 10) / 100))
    status=0
    timeout --foreground --signal=KILL "${delay}e-3" "${drive[@]}" < <(echo "$toSummary"; yes "wait 1") >/dev/null ||
        status=$?
    ((status == 137)) || { echo "round $round: the game ended by itself, with status $status" >&2; exit 1; }
    read -r seconds material count < <("${drive[@]}" <<<"$survey" | paste -d ' ' - - -)
    if compgen -G "$data/*.bak*"; then
        echo "after kill $round a backup was left" >&2
        exit 1
    fi
    if ((seconds / 180 > day)) && ! "${drive[@]}" <<<"$enter"$'\nuntil m_PopFukidasi 30' >/dev/null 2>&1; then
        echo "after kill $round the save of day $((seconds / 180)) (second $seconds) holds the building's pop of" \
            "day $day (material $material, $count waiting), and it does not pop again" >&2
        exit 1
    fi
    echo "kill $round after ${delay} ms: day $((seconds / 180)), material $material, $count waiting"
done
echo "$2 kills over a day change: no pop lost"
