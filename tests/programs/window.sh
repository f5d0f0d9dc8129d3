#!/usr/bin/env bash
# Plays the real program in a real window: accepts the terms with the mouse, and is then told to quit.
# Usage: xvfb-run window.sh BIN_DIR
set -euo pipefail
bin=$1
data=$(mktemp -d)
trap 'kill -KILL ${game:-} 2>/dev/null || true; rm -rf "$data"' EXIT
fail() { echo "$*" >&2; exit 1; }

# The button's place, in a window of half the picture's size.
read -r left top width height < <(printf 'until btnAgree\ntree btnAgree\n' | "$bin/coinmarch-drive" - | sed -n '1s/.*\[\(.*\)x\(.*\)\].*/\1 \2/p')

# The libraries of a desktop keep memory to the end; looking for leaks is left to the scenarios.
export ASAN_OPTIONS=detect_leaks=0
SDL_AUDIODRIVER=dummy "$bin/coinmarch" --data-dir "$data" --size 360x640 &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Coinmarch$' | head -n 1)
for _ in $(seq 240); do
    [[ -e $data/localdb.sav ]] && break
    xdotool mousemove --window "$window" $(((left + width / 2) / 2)) $(((top + height / 2) / 2)) click 1
    sleep 0.5
done
[[ -e $data/localdb.sav ]] || fail "the click on the terms never led to a first save"

second=$("$bin/coinmarch" --data-dir "$data" 2>&1) && fail "a second copy ran on the same folder"
[[ $second == *"already running"* ]] || fail "a second copy said: $second"

kill -TERM $game
wait $game || fail "the game did not end cleanly"
"$bin/coinmarch-content" open "$data/localdb.sav" >/dev/null
