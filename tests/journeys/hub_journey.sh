#!/usr/bin/env bash
# The hub on a real terminal: the title and clock, the pull-downs by arrows
# and letters, Recipes / Read recipe files reaching the recipe program and
# coming back to the Recipes pull-down, Shell and its return, and Exit
# giving the terminal back.
# Args: build directory, source directory.
set -euo pipefail
. "$2/tests/journeys/lib.sh"
journey_begin "$@"

printf '"Ann","Dover",3,"no","R"\r\n' >"$kitchen/PERSON.INF"
printf '0,0\r\n' >"$kitchen/CHECK.NUM"
printf 'left over\r\n' >"$kitchen/old.tmp"

journey_start "$kitchen"
journey_type C-l
journey_run 'SHELL=/bin/sh ./ovenhall'

# The title and the clock in the top border.
journey_wait_for "Yeastly The Crumbwell Ann !"
clock_now() { date -d "$1" '+%l:%M %p' | sed 's/AM$/Am/; s/PM$/Pm/'; }
# The first frame goes out before the first poll draws the clock.
clock_drawn() {
  row2=$(journey_row 2)
  grep -qF "◄" <<<"${row2:60}"
}
journey_until 5 clock_drawn || true
grep -qF "►$(clock_now now)◄" <<<"$row2" || grep -qF "►$(clock_now '1 minute ago')◄" <<<"$row2" ||
  fail "the clock does not show the time: $row2"
journey_row 2 | grep -qE '►[A-Z][a-z]{2} [0-3][0-9],[0-9]{2}◄' || fail "no date in the top border"
journey_wait_for "1. Program Help"

# The pull-downs by arrows and by letters.
journey_type Right
journey_wait_for "1. Check Info"
journey_type Left Left
journey_wait_for "1. EXIT to DOS"
journey_type p
journey_wait_for "5. Recipe Worksheet"
journey_type c
journey_wait_for "2. Convert measurements"
journey_type r
journey_wait_for "1. Read recipe files"

# Read recipe files: the loading box, the recipe program (its loaf
# backdrop), and back on the Recipes pull-down.
journey_type 1
# The recipe program asks for the machine; keep it, then leave the chooser.
journey_wait_for "Do you want the recipe in the" 10
journey_log_in_order "Please hold on........." "...... loading module." "Do you want the recipe in the" ||
  fail "no loading box before the recipe program"
journey_type y
journey_wait_for "Choose the Recipe" 5
journey_type Escape
journey_wait_gone "┤" 20
journey_wait_for "Enter or read recipes for The Crumbwell"
journey_wait_for "1. Read recipe files"
[ "$(tr -d '\r\n' <"$kitchen/CHECK.NUM")" = "2,13" ] || fail "CHECK.NUM is not 2,13"

# Shell and its return: the menu opens on DOS.
journey_type d 2
journey_wait_for "Enter EXIT to return to - Yeastly The Crumbwell v1.2"
journey_type "echo journey-in-the-shell" Enter
journey_wait_for "journey-in-the-shell" 5
journey_type EXIT Enter
journey_wait_for "EXIT program or execute a DOS function"
journey_wait_for "Yeastly The Crumbwell Ann !"

# Exit: the window, Esc alone, the terminal given back as it was.
journey_type 1
journey_wait_for "Thank you for using Yeastly The Crumbwell v1.2"
journey_type x Enter
sleep 0.3
journey_capture | grep -qF "Thank you for using" || fail "a key other than Esc ended the Exit window"
journey_type Escape
journey_wait_for_prompt
journey_expect_exit 0
[ -e "$kitchen/old.tmp" ] && fail "old.tmp was not deleted"
[ "$(tr -d '\r\n' <"$kitchen/CHECK.NUM")" = "0,0" ] || fail "CHECK.NUM is not 0,0 after Exit"
echo "hub journey passed"
