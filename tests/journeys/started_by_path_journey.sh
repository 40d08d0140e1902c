#!/usr/bin/env bash
# A program of the suite started by its path from another folder, and by a
# link to it there, runs in the kitchen it is installed in: the title
# screen's key reaches the hub with the kitchen's baker, the Shell starts in
# the kitchen, and Exit deletes the kitchen's temporary files, not those of
# the folder it was started from.
# Args: build directory, source directory.
set -euo pipefail
. "$2/tests/journeys/lib.sh"
journey_begin "$@"

elsewhere=$(mktemp -d)
trap 'journey_stop; rm -rf "$kitchen" "$elsewhere"' EXIT
ln -s "$kitchen/ovengate" "$elsewhere/crumbwell"

# The title, a key, and the hub with the kitchen's baker, on the pull-down
# the kitchen's hand-off record names: its first item at COL TEXT on row 7.
title_to_hub() {
  journey_wait_for_at 20 48 "  Press any key  "
  journey_type Space
  journey_wait_for "Yeastly The Crumbwell Ruth !"
  journey_wait_for_at 7 "$1" "$2"
}

# By its path: Exit clears the kitchen's temporary files alone.
printf 'left over\r\n' >"$kitchen/old.tmp"
printf 'not the suite'"'"'s\r\n' >"$elsewhere/mine.tmp"
journey_start "$elsewhere"
journey_run "$kitchen/ovengate"
title_to_hub 20 "1. Read recipe files"
journey_exit_hub
journey_expect_exit 0
[ -e "$kitchen/old.tmp" ] && fail "Exit left the kitchen's old.tmp"
[ -e "$elsewhere/mine.tmp" ] || fail "Exit deleted a temporary file of the folder the suite was started from"

# By a link in that folder: the Shell works in the kitchen.
journey_run 'SHELL=/bin/sh ./crumbwell'
title_to_hub 5 "1. Program Help"  # Exit left the record at 0,0
journey_type d 2
journey_wait_for "Enter EXIT to return to - Yeastly The Crumbwell v1.2"
journey_type 'echo "in:$(pwd -P)"' Enter
journey_wait_for "in:$(cd "$kitchen" && pwd -P)" 5
journey_type EXIT Enter
journey_wait_for "EXIT program or execute a DOS function"
journey_exit_hub
journey_expect_exit 0
echo "journey: passed"
