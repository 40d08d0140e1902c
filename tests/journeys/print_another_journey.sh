#!/usr/bin/env bash
# After a printed card: the spool file grows by appending, and the question
# that follows every printout: Y for a fresh run (a second P left at the
# paper-out question adds nothing), then N back to the hub.
set -euo pipefail
. "$2/tests/journeys/lib.sh"
journey_begin "$@"

# From the recipe list to the card's paper-out question: recipe 1, a
# large loaf, past its pages, P on the notes page.
print_first_recipe() {
  journey_wait_for 'Choose the Recipe'
  journey_type 1 Enter
  journey_wait_for 'What Bread Capacity :'
  journey_type 3
  journey_wait_for 'for next slice'
  journey_type Space
  journey_wait_for 'Recipe Notes :'
  journey_type p
  journey_wait_for 'Paper-Out sensor? (Y/N)'
}

printf '2,"6x4 card"\r\n' >"$kitchen/CARD.FRM"
printf '2,13\r\n' >"$kitchen/CHECK.NUM"
printf 'an earlier printout\r\n' >"$kitchen/LPT1.PRN"

journey_start "$kitchen"
journey_run 'env -u CRUMB_PRINTER ./loafdesk.sec'

journey_wait_for 'Panasonic format?'
journey_type y
print_first_recipe
journey_type n
journey_wait_for 'To begin printing...........'
journey_type Space
journey_wait_for 'Would you care to view another recipe? (Y/N)'

# The card follows the earlier printout in the spool file, whole.
spool="$kitchen/LPT1.PRN"
printf 'an earlier printout\r\n\033@\r\n Recipe for :  Basic White Bread\r\n\033F\r\n Compiled  for : Ruth of Duluth.\r\n               (a right handed baker.)\r\n\017\r\n' >"$kitchen/head.expected"
printf '\r\n\r\n Recipe Notes :\r\n\r\n         Water should feel just warm, about 80\370F.\r\n         Basic cycle, medium crust.\r\n         Cool on a rack for an hour before slicing.\r\n\0339\r\n\022\r\n\033@\r\n' >"$kitchen/tail.expected"
head -c "$(stat -c %s "$kitchen/head.expected")" "$spool" | cmp -s - "$kitchen/head.expected" &&
  tail -c "$(stat -c %s "$kitchen/tail.expected")" "$spool" | cmp -s - "$kitchen/tail.expected" &&
  grep -qF '                   2      tbsps  sugar' "$spool" ||
  fail "the spool file does not hold the card: $(od -c "$spool")"

# Y: a fresh run from the machine question, "Loading  Files......" shown on
# the way; Esc at the paper-out question prints nothing and still asks.
spooled=$(stat -c %s "$spool")
journey_type Y
journey_wait_for 'Panasonic format?'
journey_log_in_order 'Would you care to view another recipe? (Y/N)' 'Loading  Files......' 'Do you want the recipe in the'
journey_type y
print_first_recipe
journey_type Escape
journey_wait_for 'Would you care to view another recipe? (Y/N)'
[ "$(stat -c %s "$spool")" = "$spooled" ] || fail "Esc at the paper-out question sent something"

# N ends the task: the closing lines and the hub.
journey_type n
journey_wait_for 'Yeastly The Crumbwell Ruth !'
journey_log_in_order 'Would you care to view another recipe? (Y/N)' '......loading Main Module.'
echo "journey: passed"
