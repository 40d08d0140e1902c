#!/usr/bin/env bash
# A signal that arrives while the hub hands over to the recipe program, from
# at once to well after the switch: the terminal is given back every time,
# whichever of the two programs the signal meets.
# Args: build directory, source directory.
set -euo pipefail
. "$2/tests/journeys/lib.sh"
journey_begin "$@"
journey_start "$kitchen"

pane() { journey_tmux display-message -p "$1"; }
pane_pid=$(pane '#{pane_pid}')

for sig in TERM INT HUP; do
  for delay in 0 0.001 0.002 0.003 0.004 0.005 0.006 0.008 0.010 0.015; do
    printf '2,0\r\n' >"$kitchen/CHECK.NUM"  # the menu opens on Recipes
    journey_type C-l
    journey_run './ovenhall'
    journey_wait_for "1. Read recipe files"
    program=$(pgrep -P "$pane_pid" | head -n 1)
    journey_type 1
    sleep "$delay"
    kill "-$sig" "$program"
    journey_wait_for_prompt 5 || fail "no prompt after SIG$sig ${delay}s after the pick"
    [ "$(pane '#{alternate_on}')" = 0 ] || fail "the suite's screen is still on after SIG$sig ${delay}s after the pick"
    [ "$(pane '#{cursor_flag}')" = 1 ] || fail "the cursor is hidden after SIG$sig ${delay}s after the pick"
    journey_run "stty -a | tr ' ;' '\n\n' | grep -x -e icanon -e echo | tr '\n' ' '; echo mode-read"
    journey_wait_for 'icanon echo mode-read' 5 || fail "not the user's mode after SIG$sig ${delay}s after the pick"
  done
done
echo "journey: signals during a program switch give the terminal back"
