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

# A second copy, however the folder is spelt, says so and leaves the saves alone. The first is held still meanwhile, so
# that nothing it writes is blamed on the second.
files() { find "$data" -type f -printf '%P %s %T@\n' | sort; sha256sum "$data"/* 2>/dev/null | sort; }
kill -STOP $game
before=$(files)
for folder in "$data" "$data/." "$data/../$(basename "$data")"; do
    second=$("$bin/coinmarch" --data-dir "$folder" 2>&1) && fail "a second copy ran on $folder"
    [[ $second == *"already running"* ]] || fail "a second copy on $folder said: $second"
done
[[ $(files) == "$before" ]] || fail "a second copy changed the saves"
kill -CONT $game

kill -TERM $game
wait $game || fail "the game did not end cleanly"
"$bin/coinmarch-content" open "$data/localdb.sav" >/dev/null
