#!/usr/bin/env bash
# The hub's kitchen tools on a real terminal: Recipes / Delete a Recipe takes
# Rye off the delivered list and its file out of the kitchen, the recipe
# program's chooser no longer offers it, and Conversion / Convert
# measurements turns 1 cup into 48 teaspoons and comes back to the
# Conversion pull-down; DOS / EXIT then gives the terminal back. Laid out
# again from the build, the kitchen gets its programs but not Rye back.
# Args: build directory, source directory.
set -euo pipefail
. "$2/tests/journeys/lib.sh"
journey_begin "$@"

printf '2,0\r\n' >"$kitchen/CHECK.NUM"
[ -e "$kitchen/RYE.BRD" ] || fail "the delivered kitchen holds no RYE.BRD"

journey_start "$kitchen"
journey_run './ovenhall'

# Recipes / Delete a Recipe: the nine delivered names on one page.
journey_wait_for_at 10 20 "4. Delete a Recipe"
journey_type 4
journey_wait_for_at 6 33 "Delete a Recipe"
journey_wait_for_at 11 25 " 1 .  Basic White Bread"
journey_wait_for_at 16 25 " 6 .  Rye"
journey_wait_for_at 19 25 " 9 .  Harvest Grain Bread"
journey_type 6 Enter
journey_wait_for_at 10 20 "Rye"
journey_wait_for_at 12 20 "Filename - Rye.BRD"
journey_wait_for_at 16 20 "press <ESC> to exit without deletion."
journey_type y

# Back on the Recipes pull-down; the file gone, the list one name shorter.
journey_wait_for_at 10 20 "4. Delete a Recipe"
[ -e "$kitchen/RYE.BRD" ] && fail "RYE.BRD is still in the kitchen"
[ "$(head -n 1 "$kitchen/BREAD.NAM" | tr -d '\r')" = "8" ] || fail "BREAD.NAM does not count 8 names"
grep -q '"Rye"' "$kitchen/BREAD.NAM" && fail "Rye is still listed"
[ "$(tr -d '\r\n' <"$kitchen/CHECK.NUM")" = "2,0" ] || fail "CHECK.NUM is not 2,0"

# Recipes / Read recipe files: the chooser lists the eight names left.
journey_type 1
journey_wait_for "Do you want the recipe in the" 10
journey_type y
journey_wait_for_at 4 31 "Choose the Recipe"
journey_wait_for_at 15 25 " 5 .  Challah"
journey_wait_for_at 16 25 " 6 .  Evaporated Milk Bread"
journey_wait_for_at 18 25 " 8 .  Harvest Grain Bread"
journey_row 19 | grep -q '[[:alnum:]]' && fail "a ninth name in the chooser: $(journey_row 19)"
journey_type Escape
journey_wait_gone "┤" 20
journey_wait_for_at 7 20 "1. Read recipe files"

# Conversion / Convert measurements: 1 cup in teaspoons.
journey_type c
journey_wait_for "2. Convert measurements"
journey_type 2
journey_wait_for_at 7 12 "Choose measurement type converting  FROM :"
journey_wait_for_at 13 34 "3.  Cup"
journey_type 3
journey_wait_for_at 7 12 "Choose measurement type converting  TO :"
journey_type 1
journey_wait_for_at 10 39 "cup(s)"
journey_wait_for_at 14 33 "?  teaspoon(s)"
journey_type 1 Enter
journey_wait_for_at 14 30 " 48.0 teaspoon(s)"
journey_wait_for_at 19 15 "Would you like to perform another conversion ? (Y/N)"
journey_type n

# Back on the Conversion pull-down.
journey_wait_for "1. Conversion tables"
journey_wait_for "2. Convert measurements"
journey_wait_for "Conversion charts"
[ "$(tr -d '\r\n' <"$kitchen/CHECK.NUM")" = "3,0" ] || fail "CHECK.NUM is not 3,0"

journey_exit_hub
journey_expect_exit 0

# The kitchen laid out again from the build, as ./run.sh does after every
# build: a kitchen in use gets the programs alone, so the deleted sample
# stays deleted and the list stays as the baker left it.
cp "$kitchen/BREAD.NAM" "$kitchen/names.before"
rm "$kitchen/ovenhall"
cmake --install "$build" --prefix "$kitchen" >/dev/null
[ -x "$kitchen/ovenhall" ] || fail "the programs were not laid out again"
[ -e "$kitchen/RYE.BRD" ] && fail "the deleted sample recipe came back"
cmp -s "$kitchen/BREAD.NAM" "$kitchen/names.before" || fail "BREAD.NAM changed"
echo "journey: passed"
