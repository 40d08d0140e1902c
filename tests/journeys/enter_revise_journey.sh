#!/usr/bin/env bash
# Entering and revising a recipe on a real terminal, from the hub: Recipes /
# Enter a Recipe through its seven screens (name, ingredients, classes,
# amounts and measures, notes, loaf size, closing), the files it leaves,
# then Read recipe files showing it in the Toastmaster order for a 1 pound
# loaf, rescaled from its 2 pounds; Recipes / Revise a Recipe changing an
# amount and a note, and the change read back; DOS / EXIT gives the
# terminal back.
# Args: build directory, source directory.
set -euo pipefail
. "$2/tests/journeys/lib.sh"
journey_begin "$@"

printf '2,0\r\n' >"$kitchen/CHECK.NUM"
list_before=$(cat "$kitchen/BREAD.NAM")

# The file's bytes, CR LF shown as |.
file_text() { tr '\r\n' '|' <"$1" | tr -s '|'; }

# Read recipe files for the tenth recipe, Journey Loaf, as a Toastmaster
# makes it for 1 pound, up to its ingredient page.
read_back() {
  journey_type 1
  journey_wait_for_at 12 28 "Panasonic format?"
  journey_type N
  journey_wait_for_at 8 19 "Choose the machine format from the following :"
  journey_type 3
  journey_wait_for_at 20 25 " 10 .  Journey Loaf"
  journey_type 1 0 Enter
  journey_wait_for_at 10 20 "What Bread Capacity :"
  journey_type 1
  journey_wait_for_at 23 25 "Press  SPACE-BAR  for next slice"
  journey_wait_for_at 4 20 "Recipe for : Journey Loaf"
}

journey_start "$kitchen"
journey_run 'SHELL=/bin/sh ./ovenhall'
journey_wait_for_at 7 20 "1. Read recipe files"
journey_type 2

# The name.
journey_wait_for_at 5 32 "Enter Your Recipe"
journey_wait_for_at 12 15 "Recipe Name :"
journey_wait_for_at 18 22 "Press <ENTER> without entering to return"
journey_type -l "Journey Loaf"
journey_type Enter

# The ingredient names, an empty one ending them.
journey_wait_for_at 8 15 "Recipe for : Journey Loaf"
journey_wait_for_at 10 15 "Enter ingredients - NOT amounts."
for name in "bread flour" "water" "active dry yeast"; do
  journey_type -l "$name"
  journey_type Enter
  journey_wait_for "$name"
done
journey_type Enter

# A class for each.
journey_wait_for_at 8 15 "Categorize ingredient :"
journey_wait_for_at 14 40 "9.  Liquid (water)"
for cls in 2 9 1; do
  journey_type "$cls" Enter
done

# An amount and a measure for each; the feedback line after each.
journey_wait_for_at 8 15 "Enter amount then choose measure   :"
journey_wait_for_at 10 16 "bread flour"
journey_type 3 Enter
journey_wait_for_at 15 15 "1.  teaspoon"
journey_type 3 Enter
journey_wait_for_at 10 16 "water"
journey_wait_for_at 22 28 " 3 cups bread flour"
journey_type -l "1.25"
journey_type Enter 3 Enter
journey_wait_for_at 22 28 " 1¼ cups water"
journey_type 2 Enter 1 Enter

# The notes, after Space.
journey_wait_for_at 12 15 "Recipe Notes : (10 line maximum - a null line exits.)"
journey_wait_for_at 21 14 "Press <SPACE-BAR> when you are ready to enter notes."
journey_type Space
journey_wait_gone "Press <SPACE-BAR> when you are ready"
journey_type -l "Bake on basic."
journey_type Enter
journey_wait_for_at 14 15 "Bake on basic."
journey_type Enter

# The loaf size: 2 pounds.
journey_wait_for_at 22 28 "Choose capacity above"
journey_wait_for_at 17 28 "2.  One and a quarter (1¼) pound"
journey_type 4

# The closing screen; the files are written on its Space.
journey_wait_for_at 12 17 "Your recipe has been entered.  To view this recipe"
journey_wait_for_at 19 25 "Press  SPACE-BAR  for Main menu"
[ "$(cat "$kitchen/BREAD.NAM")" = "$list_before" ] || fail "the list changed before the closing Space"
[ -e "$kitchen/JOUR.BRD" ] && fail "the recipe file was written before the closing Space"
journey_back_to_hub Space
want='3,1,2|"bread flour",2,"3","cups"|"water",9,"1.25","cups"|"active dry yeast",1,"2","tsps"|"Bake on basic."|'
[ "$(file_text "$kitchen/JOUR.BRD")" = "$want" ] || fail "JOUR.BRD holds: $(file_text "$kitchen/JOUR.BRD")"
[ "$(file_text "$kitchen/BREAD.NAM" | cut -d'|' -f1)" = "10" ] || fail "BREAD.NAM does not count 10"
tail -c 16 "$kitchen/BREAD.NAM" | grep -q '"Journey Loaf"' || fail "BREAD.NAM does not end with the new name"

# Read it back in another make's order and size: yeast, flour, water; 2
# pounds down to 1.
read_back
journey_expect_rows 8 20 23 "1     tsp    active dry yeast" "2     cups   bread flour" "2/3   cup    water"
journey_type Space
journey_wait_for_at 10 14 "Bake on basic."
journey_back_to_hub Escape

# Revise it: the flour's amount and the note changed, the rest kept.
journey_type 3
journey_wait_for_at 4 31 "Choose the Recipe"
journey_wait_for_at 20 25 " 10 .  Journey Loaf"
journey_type 1 0 Enter
journey_wait_for_at 4 33 "Revise a Recipe"
journey_wait_for_at 6 25 "Revising : Journey Loaf"
journey_wait_for_at 8 25 "3    cups   bread flour"
journey_type -l "2.5"
journey_type Enter
journey_wait_for_at 16 20 "1.  teaspoon"
journey_type Enter Enter
journey_wait_for_at 8 15 "Categorize ingredient :"
journey_wait_for_at 10 16 "bread flour"
journey_type Enter
journey_wait_for_at 8 25 "1.25 cups   water"
journey_type Enter Enter Enter Enter
journey_wait_for_at 8 25 "2    tsps   active dry yeast"
journey_type Enter Enter Enter Enter
journey_wait_for_at 23 28 "Press  SPACE-BAR  to continue."
journey_type Space
journey_wait_for_at 12 20 "Would you like to add addtional ingredients?"
journey_type n
journey_wait_for_at 10 15 "Bake on basic."
journey_type -l "Bake on whole wheat."
journey_type Enter
journey_wait_for_at 23 24 "Press  ESC  for Main menu"
journey_back_to_hub Escape
want='3,1,2|"bread flour",2,"2.5","cups"|"water",9,"1.25","cups"|"active dry yeast",1,"2","tsps"|"Bake on whole wheat."|'
[ "$(file_text "$kitchen/JOUR.BRD")" = "$want" ] || fail "JOUR.BRD holds: $(file_text "$kitchen/JOUR.BRD")"

# The change read back.
read_back
journey_expect_rows 8 20 23 "1     tsp    active dry yeast" "1.33  cups   bread flour" "2/3   cup    water"
journey_type Space
journey_wait_for_at 10 14 "Bake on whole wheat."
journey_back_to_hub Escape

journey_exit_hub
journey_expect_exit 0
echo "journey: passed"
