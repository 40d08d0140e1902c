#!/usr/bin/env bash
# Printing a recipe card on a real terminal: the 1.25 pound Cheddar Onion
# Bread read for a 2 pound loaf on the stored Panasonic, P on the notes page,
# the paper-out question answered Y, Space at the start prompt, the 6x4 card
# found whole in the spool file LPT1.PRN of the kitchen, the question for
# another recipe answered N, the closing lines, the hub; DOS / EXIT then
# gives the terminal back.
# Args: build directory, source directory.
set -euo pipefail
. "$2/tests/journeys/lib.sh"
journey_begin "$@"

printf '2,13\r\n' >"$kitchen/CHECK.NUM"
printf '2,"6x4 card"\r\n' >"$kitchen/CARD.FRM"
printf '"Ann","Dover",3,"no","L"\r\n' >"$kitchen/PERSON.INF"
spool=$kitchen/LPT1.PRN
rm -f "$spool"


# Cheddar Onion Bread (CHED.BRD, 1.25 pounds) shown for 2 pounds: each entry
# through the scale-up blocks (cups, tablespoons, teaspoons), ounces times
# the single 1.29 (4 ozs: 5.16; .25 oz: .3225, shown without the leading
# blank the number text holds), sizes one step up; in the Panasonic order of
# classes. Amount at column 23, measure 29, name 36.
page=(
  "3.5   cups   bread flour"                 # 2.5 cups
  "1.25  tbsps  sugar"                       # 1 tbsp
  "2     tsps   salt"                        # 1 tsp
  "1     pinch  dry mustard"                 # 1 pinch
  "1     med    onion, minced"               # 1 sm
  "1.25  tbsps  butter"                      # 1 tbsp
  "1     xlg    egg"                         # 1 lg
  "1.33  cups   water"                       # .75 cup
  "5.16  ozs    sharp cheddar, shredded"     # 4 ozs
  ".3225 oz     active dry yeast"            # .25 oz
)

journey_start "$kitchen"
# The printer stand-in's default: the spool file in the kitchen.
journey_run 'env -u CRUMB_PRINTER ./loafdesk.sec'

journey_wait_for_at 12 28 "Panasonic format?"
journey_type Y
journey_wait_for_at 14 25 " 4 .  Cheddar Onion Bread"
journey_type 4 Enter
journey_wait_for_at 14 25 "4. Two (2) pound loaf"
journey_type 4

# The one page, then the notes page.
journey_wait_for_at 23 25 "Press  SPACE-BAR  for next slice"
journey_wait_for_at 4 20 "Recipe for : Cheddar Onion Bread"
journey_expect_rows 8 20 23 "${page[@]}"
journey_type Space
journey_wait_for_at 23 45 " P  - Print"
journey_wait_for_at 10 14 "One .25 oz packet of yeast is 2¼ teaspoons."
journey_type P

# The card's paper-out question: Y sends the ESC "8" line at once.
journey_wait_for_at 10 25 "For printing ease on a small card"
journey_wait_for_at 12 18 "do you want to DISABLE Paper-Out sensor? (Y/N)"
journey_wait_for_at 18 26 " ESC  to return to Main menu"
[ ! -e "$spool" ] || fail "printed before the answer: $(od -c "$spool")"
journey_type Y

# The start prompt.
journey_wait_for_at 10 25 "To begin printing..........."
journey_wait_for_at 12 25 ".........press SPACE-BAR "
journey_wait_for_at 18 26 " ESC  to return to Main menu"
[ "$(od -An -c "$spool")" = "$(printf '\e8\r\n' | od -An -c)" ] ||
  fail "the spool file should hold the ESC 8 line alone: $(od -c "$spool")"
journey_type Space

# The card follows the ESC "8" line in the spool file, byte for byte: the
# Epson commands as lines of their own, the title at column 2 with two
# blanks and no emphasis, the baker, the ingredients in the shown order with
# amounts as held (a number text keeps its blank) at columns 20, 27 and 34,
# the notes at column 10, and the closing commands.
journey_wait_for_at 12 20 "Would you care to view another recipe? (Y/N)"
ingredient() { printf '%19s%-7s%-7s%s\r\n' '' "$1" "$2" "$3"; }
{
  printf '\e8\r\n'
  printf '\e@\r\n'
  printf ' Recipe for :  Cheddar Onion Bread\r\n'
  printf '\eF\r\n'
  printf ' Compiled  for : Ann of Dover.\r\n'
  printf '               (a left handed baker.)\r\n'
  printf '\x0f\r\n'
  ingredient 3.5 cups "bread flour"
  ingredient 1.25 tbsps sugar
  ingredient 2 tsps salt
  ingredient 1 pinch "dry mustard"
  ingredient 1 med "onion, minced"
  ingredient 1.25 tbsps butter
  ingredient 1 xlg egg
  ingredient 1.33 cups water
  ingredient " 5.16" ozs "sharp cheddar, shredded"
  ingredient " .3225" oz "active dry yeast"
  printf '\r\n\r\n'
  printf ' Recipe Notes :\r\n'
  printf '\r\n'
  printf '         One .25 oz packet of yeast is 2\xac teaspoons.\r\n'
  printf '         Pat the minced onion dry on a paper towel.\r\n'
  printf '         Add the cheese at the signal.\r\n'
  printf '\e9\r\n'
  printf '\x12\r\n'
  printf '\e@\r\n'
} >"$kitchen/expected.prn"
cmp -s "$kitchen/expected.prn" "$spool" ||
  fail "the spool file is not the card: $(diff <(od -c "$kitchen/expected.prn") <(od -c "$spool"))"

# N: the closing lines, then the hub on the Recipes pull-down.
journey_back_to_hub n

journey_exit_hub
journey_expect_exit 0
cmp -s "$kitchen/expected.prn" "$spool" || fail "the spool file changed after the card"
echo "journey: passed"
