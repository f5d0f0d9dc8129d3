#!/usr/bin/env bash
# Kills the game in the middle of writing a save while it travels between two worlds. Each time the same player must be
# there afterwards, with both worlds whole. The kills are timed by the game's own writes, not the wall clock: the game
# dies halfway through a write, so that every kill lands inside one, and round after round the kills walk through the
# writes of the first few trips.
# Usage: kill.sh BIN_DIR KILLS
set -euo pipefail
PATH=$1:$PATH
(($2 >= 1)) || { echo "kill.sh needs a kill at least" >&2; exit 2; }
steps=$(dirname "$0")/../scripts/steps
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

drive=(coinmarch-drive --data-dir "$data" --scene Home -)
enter=$'until txtTapToPlay\npress pnlTitle'
travel=$'press btnWorldSlot btnMove\ngone worldListPopup\nuntil btnWorldSlot\nsuspend\nresume'
# Who the player is, and what each of the two worlds is: a round trip loads both.
world=$'saved t_world.0.world_uid\nsaved t_world.0.seed\nsaved t_industry.size'
survey() { "${drive[@]}" <<<"$enter"$'\nsaved t_user.0.nickname\nsaved t_character.size\n'"$travel"$'\n'"$world"$'\n'"$travel"$'\n'"$world" | paste -d ' ' - - - - - - - - ; }
sorted() { read -r name guards a b c d e f; echo "$name $guards" $(printf '%s\n' "$a/$b/$c" "$d/$e/$f" | sort); }

"${drive[@]}" <<END
skip-tutorial
liberated 1
contracted 101
include $steps/enter-town.drive
press btnWorldSlot btnNewWorld[1] pnlNewworldBase[1]/btnDecide
gone worldListPopup
until btnWorldSlot
END
expected=$(survey | sorted)

# Entering the town writes the database, and each trip a world and then the database three times: the kills reach over
# the first three trips.
writes=12
log=$(mktemp)
trap 'rm -rf "$data" "$log"' EXIT
for ((round = 1; round <= $2; round++)); do
    write=$((1 + (round - 1) % writes))
    status=0
    timeout --foreground --signal=KILL 120 coinmarch-drive --kill-in-write "$write" "${drive[@]:1}" \
        < <(echo "$enter"; yes "$travel") 2>"$log" >/dev/null || status=$?
    if ((status != 137)) || ! grep -q "^killed in write $write," "$log"; then
        echo "round $round: the game ended with status $status before its write $write: $(tail -n 1 "$log")" >&2
        exit 1
    fi
    # A save that cannot be read lets no survey through.
    if ! found=$(survey | sorted) || [[ $found != "$expected" ]] || compgen -G "$data/*.bak*"; then
        echo "after kill $round, $(sed -n 's/^killed in //p' "$log"), there was \"$found\", not \"$expected\"" >&2
        exit 1
    fi
    echo "kill $round $(sed -n 's/^killed //p' "$log")"
done
echo "$2 kills, each in the middle of one of the first $writes writes: $expected"
