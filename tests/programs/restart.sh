#!/usr/bin/env bash
# Kills the game and starts it again at once, round after round: each new start must take the data folder, though the
# killed copy may still be going away, while a copy that lives still keeps a second one out. How long a killed process
# takes to go away depends on how busy the machine is, so a last start meets a holder that lets go of the folder half a
# second later, whatever the machine.
# Usage: restart.sh BIN_DIR ROUNDS
set -euo pipefail
bin=$1
(($2 >= 1)) || { echo "restart.sh needs a round at least" >&2; exit 2; }
data=$(mktemp -d)
log=$(mktemp)
trap 'kill -KILL ${game:-} 2>/dev/null || true; rm -rf "$data" "$log"' EXIT
fail() { echo "$*" >&2; exit 1; }
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0

# The claim is read from the system's table of locks, without taking one: the folder's lock, held by that process.
holds() { grep -Eq "^[0-9]+: FLOCK +ADVISORY +WRITE +$1 [0-9a-f]+:[0-9a-f]+:$(stat -c %i "$data") " /proc/locks; }
running() { [[ -e /proc/$1 && $(cut -d ' ' -f 3 "/proc/$1/stat") != Z ]]; }
start() {
    "$bin/coinmarch" --data-dir "$data" --size 360x640 2>"$log" &
    game=$!
    for _ in $(seq 600); do
        if holds $game; then
            # A game that is up and drawing takes longer to tear down than one that has only just claimed the folder.
            sleep 1
            return 0
        fi
        running $game || fail "$1: the game ended at its start: $(tail -n 1 "$log")"
        sleep 0.05
    done
    fail "$1: the game never took its data folder"
}

start "the first start"
for ((round = 1; round <= $2; round++)); do
    kill -KILL $game
    start "round $round"
done

second=$("$bin/coinmarch" --data-dir "$data" 2>&1) && fail "a second copy ran beside a live one"
[[ $second == *"already running"* ]] || fail "a second copy said: $second"

kill -KILL $game
flock "$data" sleep 0.5 &
until holds $!; do sleep 0.01; done
start "a start while the folder's holder goes away"
echo "$2 starts at once after a kill, and one beside a holder going away, took the folder; a second copy said: $second"
