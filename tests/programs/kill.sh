#!/usr/bin/env bash
# Kills the game at random moments while it saves and travels between two worlds. Each time the same player must be
# there afterwards, with both worlds whole.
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
started=$(date +%s%3N)
expected=$(survey | sorted)
span=$(($(date +%s%3N) - started))

# Only travel writes: a round whose kill came before the game wrote anything tried nothing.
marker=$(mktemp)
trap 'rm -rf "$data" "$marker"' EXIT
written=0
for ((round = 1; round <= $2; round++)); do
    # From half a survey's time on, the game is past its start and on the road.
    delay=$((span / 2 + RANDOM % span))
    status=0
    touch "$marker"
    timeout --foreground --signal=KILL "${delay}e-3" "${drive[@]}" < <(echo "$enter"; yes "$travel") || status=$?
    ((status == 137)) || { echo "round $round: the game ended by itself, with status $status" >&2; exit 1; }
    [[ -z $(find "$data" -newer "$marker" -name '*.sav*' -print -quit) ]] || written=$((written + 1))
    found=$(survey | sorted)
    if [[ $found != "$expected" ]] || compgen -G "$data/*.bak*"; then
        echo "after kill $round there was \"$found\", not \"$expected\"" >&2
        exit 1
    fi
done
((written > 0)) || { echo "the game was killed $2 times, each time before it wrote a save" >&2; exit 1; }
echo "$2 kills, $written of them after the game began to write: $expected"
