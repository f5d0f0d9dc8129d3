#!/usr/bin/env bash
# Each program answers a slip with one clear line and a non-zero status.
# Usage: options.sh BIN_DIR
set -uo pipefail
PATH=$1:$PATH
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
status=0

refuses() {
    local expected=$1 said
    shift
    if said=$("$@" 2>&1) || [[ $said != *"$expected"* || $said == *$'\n'* ]]; then
        echo "\"$*\" should fail with \"$expected\", but said: $said" >&2
        status=1
    fi
}

refuses "unexpected argument: --fast" coinmarch --fast
refuses "--size needs a width and a height" coinmarch --size big
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER coinmarch --data-dir "$data"
refuses "no such command: boil" coinmarch-content boil
refuses "no such language: fr" coinmarch-drive --lang fr -
refuses "-:2: no such command: dance" coinmarch-drive - <<<$'wait 0\ndance'
refuses "-:1: timed out waiting for btnNowhere" coinmarch-drive - <<<'until btnNowhere 1'
for program in coinmarch coinmarch-content coinmarch-drive; do
    [[ $($program --help) == "Usage: $program"* ]] || { echo "$program has no --help" >&2; status=1; }
done
exit $status
