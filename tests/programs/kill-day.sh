#!/usr/bin/env bash
# Kills the game at moments spread over a day change, after the one building had its pop collected that day, and inside
# each of the day change's own writes. Whenever the save found afterwards is of the new day, the building must pop
# again in it, and a kill inside a write must leave the player's save whole. The kills are timed by the game's own
# steps, not the wall clock: the game is fed a step at a time and killed while it waits for the next, some steps before
# and after the step at which the day's save appears. Some kill must find each of the two saves, or the day change was
# not tried.
# Usage: kill-day.sh BIN_DIR KILLS
set -euo pipefail
PATH=$1:$PATH
steps=$(dirname "$0")/../scripts/steps
prepared=$(mktemp -d)
data=$(mktemp -d)
trap 'rm -rf "$prepared" "$data" "$data.log"' EXIT
(($2 >= 2)) || { echo "kill-day.sh needs two kills at least, one on each side of the day's save" >&2; exit 2; }

drive=(coinmarch-drive --data-dir "$data" --scene Home -)
enter=$'until txtTapToPlay\npress pnlTitle'
building=t_world.0.buildings.0
# The world's second and the building's pop, as saved.
survey=$'until txtTapToPlay\nsaved t_world.0.pass_time\nsaved '$building$'.material_id\nsaved '$building.drop_count
# A step is a quarter of a second of play; the kills reach this many steps to either side of the day's save.
quarters=4
reach=8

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

# Starts the game from the prepared save, in the town, waiting for its commands.
start() {
    rm -rf "$data" && cp -a "$prepared" "$data"
    coproc game { exec "${drive[@]}" 2>/dev/null; }
    echo "$enter" >&"${game[1]}"
}
# Plays COUNT steps at once, then one more, and sets `second` to the world's second in the save after it.
play() {
    (($1 == 0)) || echo "wait $(($1 / quarters)).$(($1 % quarters * 100 / quarters))" >&"${game[1]}"
    echo $'wait 0.25\nsaved t_world.0.pass_time' >&"${game[1]}"
    read -r second <&"${game[0]}" && [[ $second =~ ^[0-9]+$ ]] ||
        { echo "the game ended by itself, or answered \"${second:-}\" for the saved second" >&2; exit 1; }
}
# Whether the save holds the new day.
isNewDay() { ((second / 180 > day)); }

# The step at whose end the day's save is first found, at most a day and a half of play away, and the writes that the
# day change made in it.
start
writes() { echo writes >&"${game[1]}" && read -r written <&"${game[0]}"; }
writes
for ((saveStep = 1; saveStep <= 270 * quarters; saveStep++)); do
    lastWritten=$written
    play 0
    writes
    if isNewDay; then break; fi
done
isNewDay || { echo "no save of day $((day + 1)) within $((270 * quarters)) steps" >&2; exit 1; }
kill -KILL "$game_PID" && { wait "$game_PID"; } 2>/dev/null || true
((saveStep > reach + 1)) || { echo "the day's save came at step $saveStep, too soon to kill before it" >&2; exit 1; }

((written > lastWritten)) ||
    { echo "the day change wrote nothing in a way that a kill inside a write can reach" >&2; exit 1; }

# A kill inside each of the day change's own writes: the save found afterwards is the old day's or the new one's,
# whole, of the same player.
for ((write = lastWritten + 1; write <= written; write++)); do
    rm -rf "$data" && cp -a "$prepared" "$data"
    status=0
    timeout --foreground --signal=KILL 120 coinmarch-drive --kill-in-write "$write" "${drive[@]:1}" \
        <<<"$enter"$'\n'"wait $((saveStep / quarters + 2))" 2>"$data.log" >/dev/null || status=$?
    if ((status != 137)) || ! grep -q "^killed in write $write," "$data.log"; then
        echo "the game ended with status $status before the day change's write $write: $(tail -n 1 "$data.log")" >&2
        exit 1
    fi
    read -r seconds material count < <("${drive[@]}" <<<"$survey" | paste -d ' ' - - -) || true
    if compgen -G "$data/*.bak*" >/dev/null || [[ ! ${seconds:-} =~ ^[0-9]+$ ]] || ((seconds / 180 < day)); then
        echo "after a kill in the day change's $(sed -n 's/^killed in //p' "$data.log"), the player's save was" \
            "not found whole (second ${seconds:-none}$(compgen -G "$data/*.bak*" >/dev/null && echo ', set aside'))" >&2
        exit 1
    fi
    if ((seconds / 180 > day)) && ! "${drive[@]}" <<<"$enter"$'\nuntil m_PopFukidasi 30' >/dev/null 2>&1; then
        echo "after a kill in the day change's write $write, the save of day $((seconds / 180)) does not pop again" >&2
        exit 1
    fi
    echo "kill in the day change's $(sed -n 's/^killed in //p' "$data.log"): day $((seconds / 180))"
done
rm -f "$data.log"

before=0 after=0
for ((round = 1; round <= $2; round++)); do
    # From the reach before the day's save to the reach after it, evenly; the step of the save itself is the first
    # that finds it.
    target=$((saveStep - reach + 2 * reach * (round - 1) / ($2 - 1)))
    start
    play $((target - 1))
    status=0
    kill -KILL "$game_PID" && { wait "$game_PID"; } 2>/dev/null || status=$?
    ((status == 137)) || { echo "round $round: the game ended by itself, with status $status" >&2; exit 1; }
    read -r seconds material count < <("${drive[@]}" <<<"$survey" | paste -d ' ' - - -)
    if compgen -G "$data/*.bak*"; then
        echo "after kill $round a backup was left" >&2
        exit 1
    fi
    if ((seconds / 180 > day)); then
        after=$((after + 1))
        if ! "${drive[@]}" <<<"$enter"$'\nuntil m_PopFukidasi 30' >/dev/null 2>&1; then
            echo "after kill $round the save of day $((seconds / 180)) (second $seconds) holds the building's pop of" \
                "day $day (material $material, $count waiting), and it does not pop again" >&2
            exit 1
        fi
    else
        before=$((before + 1))
    fi
    echo "kill $round at step $target, the day's save at $saveStep: day $((seconds / 180)), material $material," \
        "$count waiting"
done
if ((before == 0 || after == 0)); then
    echo "of $2 kills, $before found the save of day $day and $after that of day $((day + 1)): the day change was" \
        "not tried on both sides" >&2
    exit 1
fi
echo "$2 kills over a day change, $before before its save and $after after: no pop lost"
