#!/usr/bin/env bash
# The recipe program in a real terminal with a hand-off record that names no
# task: the error screen with 0, the closing lines, and the switch to the
# missing hub failing from inside the error screen, so the terminal is given
# back at once with the one-line report and no second error screen.
set -euo pipefail
. "$2/tests/journeys/lib.sh"
journey_begin "$@"

rm -f "$kitchen/ovenhall"
printf '0,0\r\n' >"$kitchen/CHECK.NUM"

journey_start "$kitchen"
journey_run './loafdesk.sec'

journey_wait_for 'An ERROR has occurred.....'
journey_wait_for 'The Error number is :  0'
# The closing lines stand only for the moment of the switch, so they are
# read from what the program wrote, in order. Only changed cells are sent,
# so the texts checked are ones drawn over the backdrop, whole.
journey_log_in_order 'An ERROR has occurred.....' 'The Error number is :  0' \
  'Please hold on.........' '......loading Main Module.' $'\e[?1049l'

# The program ends: its screen gone, the shell back, the report below it.
journey_wait_for 'loafdesk: error 53 (file not found: OVENHALL)'
journey_wait_for 'journey$'
journey_log | grep -qaF 'FILE not found!' && fail "a second error screen was shown"
journey_expect_exit 1
journey_capture | grep -qF 'An ERROR has occurred' && fail "the program's screen is still shown"
echo "journey: passed"
