#!/usr/bin/env bash
# The set-up program on a real terminal, started from the hub: Personal Info
# with a new first name (the reply page and its block bar going out frame by
# frame), the hub's title naming the baker on its next pass; Machine Set-up
# for a make of the baker's own, and the read task's machine question naming
# it; then the set-up program on a kitchen without the hub: the failed
# switch, its error screen, and the terminal given back with the report.
# Args: build directory, source directory.
set -euo pipefail
. "$2/tests/journeys/lib.sh"
journey_begin "$@"

printf '0,0\r\n' >"$kitchen/CHECK.NUM"
delivered_machine=$(cat "$kitchen/BMACH.INF")

journey_start "$kitchen"
journey_type C-l
journey_run 'SHELL=/bin/sh ./ovenhall'
journey_wait_for "Yeastly The Crumbwell Ruth !"

# Set-up / Personal Info: the plain form.
journey_type s
journey_wait_for "2. Personal Info"
journey_type 2
journey_wait_for_at 4 29 "Welcome to The Crumbwell!"
journey_wait_for_at 12 15 "First name :"
for answer in Journey Tucson 7 no L; do
  journey_type -l "$answer"
  journey_type Enter
done
journey_wait_for_at 22 24 " Press  SPACE-BAR  for next slice."
[ "$(cat "$kitchen/PERSON.INF")" = $'"Journey","Tucson",7,"no","L"\r' ] ||
  fail "PERSON.INF is not the answers: $(cat "$kitchen/PERSON.INF")"

# The reply page: its sentences, then the bar covered by the hint.
journey_log_mark
journey_type Space
journey_wait_for_at 4 32 "Thank you Journey"
journey_wait_for_at 6 14 "Think of the humidity in Tucson..... it's important!"
journey_wait_for_at 10 14 "I see you have more than enough experience in the kitchen,"
journey_wait_for_at 12 14 "but have no experience making bread."
journey_wait_for_at 16 14 "We will now convert this to a left handed program....."
journey_wait_for_at 22 25 "Press  SPACE-BAR  for Main menu."
# Drawn at once the bar would reach the terminal as its 21 blocks; frame by
# frame the gap running through it rewrites them pass after pass.
blocks=$(journey_log | grep -o "█" | wc -l)
((blocks > 42)) || fail "the block bar went out as $blocks blocks, not frame by frame"

# Back in the hub, on the Set-up pull-down, the title naming the new baker.
journey_type Space
journey_wait_for "Yeastly The Crumbwell Journey !"
journey_wait_for "1. Check Info"

# Set-up / Machine Set-up: an unlisted make, by its brand.
journey_type 3
journey_wait_for_at 21 29 "Enter machine number"
journey_type 9
journey_wait_for_at 11 25 "    of your bread machine :"
journey_type -l "Loafmaster 3000"
journey_type Enter
journey_wait_for_at 20 20 "Bread pan :"
journey_type 2 y n h
journey_expect_screen machine_setup_summary.txt
journey_type y
journey_wait_for_at 11 25 "Loafmaster 3000 Bread Machine"
for answer in LM-3 12345 "Kitchen Depot" "May 1 2024" '$99' "May 1 2026"; do
  journey_type -l "$answer"
  journey_type Enter
done
journey_expect_screen machine_setup_details.txt
[ "$(cat "$kitchen/BMACH.INF")" = "$delivered_machine" ] || fail "BMACH.INF written before the last Y"
journey_type y
journey_wait_for "1. Check Info"
[ "$(cat "$kitchen/BMACH.INF")" = \
  $'"Loafmaster 3000",1.25,"yes","no","hole","LM-3","12345","Kitchen Depot","May 1 2024","$99","May 1 2026"\r' ] ||
  fail "BMACH.INF is not the answers: $(cat "$kitchen/BMACH.INF")"

# Recipes / Read recipe files asks about the new make.
journey_type r
journey_wait_for "1. Read recipe files"
journey_type 1
journey_wait_for_at 10 28 "Do you want the recipe in the"
journey_wait_for_at 12 28 "Loafmaster 3000 format?"
journey_type y
journey_wait_for "Choose the Recipe"
journey_back_to_hub Escape
journey_exit_hub
journey_expect_exit 0

# Without the hub: the recipe format written, the switch failing twice.
rm -f "$kitchen/ovenhall"
printf '1,11\r\n' >"$kitchen/CHECK.NUM"
journey_run 'clear; ./setbench.sec'
journey_wait_for_at 23 30 "Choose format number"
journey_type 2
journey_wait_for_at 12 23 "Loafmaster 3000 Bread Machine format"
journey_wait_for_at 14 23 "on 6x4 cards."
journey_type Space
journey_wait_for "FILE not found!"
journey_wait_for 'The Error number is :  53'
journey_wait_for 'setbench: error 53 (file not found: OVENHALL)'
journey_expect_exit 1
journey_capture | grep -qF 'An ERROR has occurred' && fail "the program's screen is still shown"
[ "$(cat "$kitchen/CARD.FRM")" = $'2,"6x4 card"\r' ] || fail "CARD.FRM is not the choice"
echo "journey: passed"
