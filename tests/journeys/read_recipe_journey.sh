#!/usr/bin/env bash
# Reading a recipe on a real terminal: the recipe program started by hand on
# the hand-off the hub leaves for Recipes / Read recipe files, the stored
# Panasonic kept, the 2 pound Harvest Grain Bread shown for a 1 pound loaf,
# its two pages read with the amounts rescaled and in the order a Panasonic
# loads its pan, the notes page, the recipe read again from its file with
# Space (rescaled once, not twice), Esc at the page break, the closing lines,
# and the hub opened on the Recipes pull-down; the hub's DOS / EXIT then
# gives the terminal back.
# Args: build directory, source directory.
set -euo pipefail
. "$2/tests/journeys/lib.sh"
journey_begin "$@"

printf '2,13\r\n' >"$kitchen/CHECK.NUM"

# Harvest Grain Bread (HARV.BRD, a 2 pound loaf) shown for 1 pound, each
# entry through the scale-down blocks (teaspoons, tablespoons, cups), in the
# Panasonic order of classes: flour, dry milk, dry foods, sugar, salt, spice,
# chopped and whole at the start, butter, thick, oil, thin, water, chopped
# and whole at the end, yeast; the title above them, no capacity note. The
# two pages are stored whole. Each amount shown, from the recipe's own:
#   page one: 1 cup (2 cups), 1/2+ cup (1 cup), 2+ tbsps (3 tbsps),
#     1/3 cup (.5 cup), 1.5+ tbsps (2 tbsps), 2 tsps (1 tbsp),
#     2 tsps (1 tbsp), 3/4 tsp (1.5 tsps), 1.5+ tbsps (2 tbsps),
#     2+ tbsps (3 tbsps), 1.5+ tbsps (2 tbsps), 2/3 cup (1.25 cups),
#     1/8 cup (.25 cup)
#   page two: 1/4 cup (.33 cup), 1.5+ tsps (2.5 tsps)
page_one=read_recipe_harvest_page_one.txt
page_two=read_recipe_harvest_page_two.txt

journey_start "$kitchen"
journey_run './loafdesk.sec'

# The stored machine, kept.
journey_wait_for_at 4 35 "Read a Recipe"
journey_wait_for_at 10 28 "Do you want the recipe in the"
journey_wait_for_at 12 28 "Panasonic format?"
journey_wait_for_at 20 39 "(Y/N)"
journey_type Y

# The chooser: the delivered list, the ninth recipe.
journey_wait_for_at 4 31 "Choose the Recipe"
journey_wait_for_at 8 25 "Choose recipe number to display"
journey_wait_for_at 19 25 " 9 .  Harvest Grain Bread"
journey_type 9 Enter

# One pound: the small group, below the recipe's own size.
journey_wait_for_at 10 20 "What Bread Capacity :"
journey_wait_for_at 11 25 "1. One (1) pound loaf"
journey_wait_for_at 14 25 "4. Two (2) pound loaf"
journey_type 1

# The first page: thirteen lines, then the page break.
journey_expect_screen "$page_one"
journey_type Space

# The second page: the last two lines, then the next-slice prompt.
journey_expect_screen "$page_two"
journey_type Space

# The notes page.
journey_wait_for_at 23 60 " A  - another"
journey_wait_for_at 8 14 "Recipe Notes :"
journey_wait_for_at 10 14 "Whole wheat cycle, medium crust."
journey_wait_for_at 11 14 "Add the sunflower seeds and walnuts at the signal."
journey_wait_for_at 12 14 "A tall loaf: let it cool an hour before slicing."
journey_wait_for_at 23 7 " SPACE  - last "
journey_wait_for_at 23 25 " ESC  - Main menu"
journey_wait_for_at 23 45 " P  - Print"

# Space: the recipe read from its file again and shown from its first page,
# with the same amounts.
journey_type Space
journey_expect_screen "$page_one"

# Esc at the page break: the closing lines, then the hub.
journey_back_to_hub Escape

# The hub, opened on the Recipes pull-down.
journey_wait_for_at 7 20 "1. Read recipe files"
journey_wait_for_at 8 20 "2. Enter a Recipe"
journey_wait_for_at 9 20 "3. Revise a Recipe"
journey_wait_for_at 10 20 "4. Delete a Recipe"

# DOS / EXIT, Esc: the terminal given back.
journey_exit_hub
journey_expect_exit 0
echo "journey: passed"
