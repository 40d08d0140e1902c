#!/usr/bin/env bash
# A signal that arrives while the hub hands over to the recipe program, from
# at once to well after the switch: the terminal is given back every time,
# whichever of the two programs the signal meets.
# Args: build directory, source directory.
set -euo pipefail
. "$2/tests/journeys/lib.sh"
journey_begin "$@"
journey_start "$kitchen"

for sig in TERM INT HUP; do
  for delay in 0 0.001 0.002 0.003 0.004 0.005 0.006 0.008 0.010 0.015; do
    printf '2,0\r\n' >"$kitchen/CHECK.NUM"  # the menu opens on Recipes
    journey_type C-l
    journey_run './ovenhall'
    journey_wait_for "1. Read recipe files"
    program=$(journey_foreground_pid)
    journey_type 1
    sleep "$delay"
    kill "-$sig" "$program"
    journey_expect_given_back "after SIG$sig ${delay}s after the pick"
  done
done
echo "journey: signals during a program switch give the terminal back"
