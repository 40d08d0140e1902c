#!/usr/bin/env bash
# The whole suite in one sitting on a real terminal: the title screen and a
# key to the hub, then every item of every pull-down, left the shortest way
# back to the hub, the menu opening each time on the pull-down the item came
# from (in the hand-off record and on the screen). Set-up is answered with
# the delivered baker, machine and format, so its records come out as they
# were; nothing is entered or deleted. The printing items add their printout
# to the spool file; Program Help, whose program is not in the kitchen, ends
# on the hub's error screen; Shell runs a command and returns; Exit gives
# the terminal back.
# Args: build directory, source directory.
set -euo pipefail
. "$2/tests/journeys/lib.sh"
journey_begin "$@"

spool=$kitchen/LPT1.PRN
rm -f "$spool"
[ -e "$kitchen/ovenlore.pgm" ] && fail "the kitchen holds the program help's program"
mkdir "$kitchen/delivered"
for file in PERSON.INF BMACH.INF CARD.FRM BREAD.NAM; do cp "$kitchen/$file" "$kitchen/delivered/"; done
recipe_files=$(cd "$kitchen" && ls ./*.BRD)

# The pull-downs by menu index: the column of the first item on row 7, and
# the column and text of the status line on row 25.
item_columns=(5 10 20 31 44 57)
first_items=("1. Program Help" "1. Check Info" "1. Read recipe files" "1. Conversion tables" "1. Recipe"
  "1. EXIT to DOS")
status_columns=(19 21 21 32 16 22)
status_lines=("Display Help/Information about The Crumbwell" "Set-up, check, change or add information"
  "Enter or read recipes for The Crumbwell" "Conversion charts"
  "Printout any information contained within program" "EXIT program or execute a DOS function")

# The hub's menu open on pull-down INDEX under the baker's title, and the
# hand-off record holding RECORD.
back_on_menu() {
  local index=$1 record=$2 held
  journey_wait_for_at 7 "${item_columns[index]}" "${first_items[index]}"
  journey_wait_for_at 25 "${status_columns[index]}" "${status_lines[index]}"
  journey_wait_for "Yeastly The Crumbwell Ruth !"
  held=$(tr -d '\r\n' <"$kitchen/CHECK.NUM")
  [ "$held" = "$record" ] || fail "CHECK.NUM holds $held, not $record"
}

spool_size() { if [ -e "$spool" ]; then stat -c %s "$spool"; else echo 0; fi; }

# The spool file grew past SIZE, and what was added holds TEXT.
printed_since() {
  local size=$1 text=$2
  (($(spool_size) > size)) || fail "nothing was added to LPT1.PRN for: $text"
  # grep reads it all (no -q): quitting early would end tail by SIGPIPE,
  # which pipefail reads as a failure.
  tail -c +$((size + 1)) "$spool" | grep -aF -- "$text" >/dev/null || fail "the printout added holds no: $text"
}

journey_start "$kitchen"
journey_type C-l
journey_run 'env -u CRUMB_PRINTER SHELL=/bin/sh ./ovengate'

# The title screen; a key starts the hub on the pull-down the delivered
# record names.
journey_wait_for_at 5 14 "  (Yeastly) The Crumbwell v1.2  "
journey_wait_for_at 20 48 "  Press any key  "
journey_type Space
back_on_menu 2 "2,13"

# ---- Info ----
journey_type i
journey_wait_for_at 7 5 "1. Program Help"

# Program Help: the loading box, the failed start on the hub's error box
# (no error number beside the message), then the menu again.
journey_log_mark
journey_type 1
journey_wait_for_at 12 28 "An ERROR has occurred....."
journey_wait_for_at 14 32 "..... FILE not found!"
journey_row 16 | grep -qF "Error number" && fail "the error box shows a number beside its message"
journey_log_in_order "...... loading module." "An ERROR has occurred" "FILE not found!" ||
  fail "no loading box before the error box"
journey_wait_gone "FILE not found!" 5
back_on_menu 0 "0,0"

# The Bread Machine: the reader's contents page, left by Esc.
journey_type 2
journey_wait_for "CONTENTS"
journey_wait_for "5.   Exit to Main menu"
journey_type Escape
back_on_menu 0 "0,0"

# More Programs: its three pages, N at the question whether to print them.
journey_type 3
for page in "MORE KITCHEN PROGRAMS FROM YEASTLY" "THE SOURDOUGH DIARY" "HOW TO ORDER"; do
  journey_wait_for "$page"
  journey_type Space
done
journey_wait_for "Would you like this list printed ?"
journey_type n
back_on_menu 0 "0,0"
[ -e "$spool" ] && fail "N at the product list's question printed something"

# ---- Set-up ----
journey_type Right
journey_wait_for_at 7 10 "1. Check Info"

# Check Info: the baker's page, then the machine's page, left by Esc.
journey_type 1
journey_wait_for "Ruth  of : Duluth"
journey_wait_for "Press  SPACE-BAR  for next Slice."
journey_type Space
journey_wait_for "Ruth's Bread Machine Information"
journey_wait_for "Press  ESC  for Main menu."
journey_type Escape
back_on_menu 1 "1,8"

# Personal Info: the form filled in as delivered, the reply page.
journey_type 2
journey_wait_for_at 4 29 "Welcome to The Crumbwell!"
for answer in Ruth Duluth 15 Y R; do
  journey_type -l "$answer"
  journey_type Enter
done
journey_wait_for "Press  SPACE-BAR  for next slice."
journey_type Space
journey_wait_for "Thank you Ruth"
journey_wait_for "Press  SPACE-BAR  for Main menu." 20
journey_type Space
back_on_menu 1 "1,9"

# Machine Set-up: the delivered Panasonic, its features and details, each
# confirmed with Y.
journey_type 3
journey_wait_for "Enter machine number"
journey_type 2
journey_wait_for "(H)ole w/ removeable blade"
journey_type 3 y y s
journey_wait_for "Is the above information correct (Y/N) ?"
journey_wait_for "Capacity :   One and a half (1½) pound loaf"
journey_type y
journey_wait_for "Warranty expires :"
for answer in BM-150 0412-7781 "Corner Hardware" 11/14/93 '$129.95' 11/14/94; do
  journey_type -l "$answer"
  journey_type Enter
done
journey_wait_for "Is this information correct (Y/N) ?"
journey_wait_for "Warranty expires : 11/14/94"
journey_type y
back_on_menu 1 "1,10"

# Recipe format: the delivered sheet.
journey_type 4
journey_wait_for "Choose format number"
journey_type 3
journey_wait_for "on 8.5 x 11 sheets."
journey_type Space
back_on_menu 1 "1,11"
for file in PERSON.INF BMACH.INF CARD.FRM; do
  cmp -s "$kitchen/delivered/$file" "$kitchen/$file" || fail "$file is not as delivered: $(cat "$kitchen/$file")"
done

# ---- Recipes ----
journey_type Right
journey_wait_for_at 7 20 "1. Read recipe files"

# Read recipe files: the machine kept, Esc at the chooser.
journey_type 1
journey_wait_for "Panasonic format?"
journey_type y
journey_wait_for "Choose the Recipe"
journey_back_to_hub Escape
back_on_menu 2 "2,13"

# Enter a Recipe: Enter on the empty name.
journey_type 2
journey_wait_for "Enter Your Recipe"
journey_wait_for "Press <ENTER> without entering to return"
journey_back_to_hub Enter
back_on_menu 2 "2,15"

# Revise a Recipe: Esc at the chooser.
journey_type 3
journey_wait_for "Choose the Recipe"
journey_wait_for " 9 .  Harvest Grain Bread"
journey_back_to_hub Escape
back_on_menu 2 "2,16"

# Delete a Recipe: Esc at the list.
journey_type 4
journey_wait_for_at 6 33 "Delete a Recipe"
journey_wait_for " 9 .  Harvest Grain Bread"
journey_type Escape
journey_wait_gone " 9 .  Harvest Grain Bread" 5
back_on_menu 2 "2,0"
cmp -s "$kitchen/delivered/BREAD.NAM" "$kitchen/BREAD.NAM" || fail "BREAD.NAM changed"
[ "$(cd "$kitchen" && ls ./*.BRD)" = "$recipe_files" ] || fail "the recipe files changed"

# ---- Conversion ----
journey_type Right
journey_wait_for_at 7 31 "1. Conversion tables"

# Conversion tables: the three charts, Space on each.
journey_type 1
for chart in "1/16 teaspoon" "1 peck" "INGREDIENT SUBSTITUTIONS:"; do
  journey_wait_for "$chart"
  journey_type Space
done
back_on_menu 3 "3,0"

# Convert measurements: 1 cup in teaspoons, N for no more.
journey_type 2
journey_wait_for "Choose measurement type converting  FROM :"
journey_type 3
journey_wait_for "Choose measurement type converting  TO :"
journey_type 1
journey_wait_for "?  teaspoon(s)"
journey_type 1 Enter
journey_wait_for " 48.0 teaspoon(s)"
journey_wait_for "Would you like to perform another conversion ? (Y/N)"
journey_type n
back_on_menu 3 "3,0"

# ---- Printshop ----
journey_type Right
journey_wait_for_at 7 44 "1. Recipe"

# Recipe: the first recipe read for a 1.5 pound loaf, P on its notes page,
# Space at the start prompt, N for no other recipe.
size=$(spool_size)
journey_type 1
journey_wait_for "Panasonic format?"
journey_type y
journey_wait_for "Choose the Recipe"
journey_type 1 Enter
journey_wait_for "What Bread Capacity :"
journey_type 3
journey_wait_for "Recipe for : Basic White Bread"
journey_wait_for "Press  SPACE-BAR  for next slice"
journey_type Space
journey_wait_for " P  - Print"
journey_type P
journey_wait_for "To begin printing..........."
journey_type Space
journey_wait_for "Would you care to view another recipe? (Y/N)"
printed_since "$size" "Basic White Bread"
journey_type n
back_on_menu 4 "4,13"

# The other four print at Space on their prompt; each adds its own text.
printouts=(
  "2|Press Space Bar to print.......|INGREDIENT SUBSTITUTIONS:"
  "3|Align top of paper......|PROGRAM HELP"
  "4|Align Top of Paper .......|THE BREAD MACHINE"
  "5|Align Top of Paper .......|Recipe Entry Worksheet"
)
for printout in "${printouts[@]}"; do
  IFS='|' read -r key prompt text <<<"$printout"
  size=$(spool_size)
  journey_type "$key"
  journey_wait_for "$prompt"
  journey_type Space
  journey_wait_gone "$prompt" 10
  back_on_menu 4 "4,0"
  printed_since "$size" "$text"
done

# ---- DOS ----
journey_type Right
journey_wait_for_at 7 57 "1. EXIT to DOS"

# SHELL to DOS: a command in the kitchen, then EXIT.
journey_type 2
journey_wait_for "Enter EXIT to return to - Yeastly The Crumbwell v1.2"
journey_run 'echo "shell-$((6 * 7)) $(cat CHECK.NUM)"'
journey_wait_for "shell-42 5,0"
journey_run EXIT
back_on_menu 5 "5,0"

# EXIT to DOS and Esc: the terminal given back in line mode with echo.
journey_exit_hub
journey_expect_exit 0
[ "$(tr -d '\r\n' <"$kitchen/CHECK.NUM")" = "0,0" ] || fail "CHECK.NUM is not 0,0 after Exit"
echo "journey: passed"
