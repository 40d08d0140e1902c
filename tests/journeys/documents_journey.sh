#!/usr/bin/env bash
# The document programs on a real terminal: the title screen and an arrow
# key to the hub, Info / The Bread Machine read from its contents page into
# a chapter and left by Esc, the hub again on the Info pull-down;
# Printshop / Recipe Worksheet printed into the spool file and the hub on
# Printshop; the reader started by hand over the shell's screen; DOS / EXIT.
# Args: build directory, source directory.
set -euo pipefail
. "$2/tests/journeys/lib.sh"
journey_begin "$@"

printf '"Ann","Dover",3,"no","R"\r\n' >"$kitchen/PERSON.INF"
printf '3,0\r\n' >"$kitchen/CHECK.NUM"
spool=$kitchen/LPT1.PRN
rm -f "$spool"

plain_top="╔═══════════════════════════════════════════════════════════════╗"
plain_bottom="╚═══════════════════════════════════════════════════════════════╝"

journey_start "$kitchen"
journey_type C-l
journey_run 'env -u CRUMB_PRINTER ./ovengate'

# The title screen: its labels on the backdrop; an arrow key starts the hub.
journey_wait_for_at 5 14 "  (Yeastly) The Crumbwell v1.2  "
journey_wait_for_at 20 48 "  Press any key  "
journey_row 1 | grep -qx '█\{79\}' || fail "row 1 is not 79 blocks: $(journey_row 1)"
journey_type Up
journey_wait_for "Yeastly The Crumbwell Ann !"
journey_wait_for "1. Conversion tables"  # the pull-down the hand-off record names

# Info / The Bread Machine: the contents page with a plain border over the
# hub's screen, a chapter with its hints, Esc back to the hub on Info.
journey_type i
journey_wait_for "2. The Bread Machine"
journey_type 2
journey_wait_for_at 5 8 "$plain_top"
journey_wait_for_at 22 8 "$plain_bottom"
journey_row 25 | grep -qF "Display Help/Information about The Crumbwell" ||
  fail "the hub's status line has gone: $(journey_row 25)"
journey_type 1
journey_wait_for_at 22 8 "╚══ press a key ═════════════════════════════════ Esc to exit ══╝"
journey_type Space
journey_wait_for_at 22 11 " press a key "
journey_type Escape
journey_wait_for "1. Program Help"
journey_wait_for "Yeastly The Crumbwell Ann !"
[ "$(tr -d '\r\n' <"$kitchen/CHECK.NUM")" = "0,0" ] || fail "CHECK.NUM is not 0,0"

# Printshop / Recipe Worksheet: the prompt box, Space, the printout in the
# spool file, the menu again on Printshop.
journey_type p
journey_wait_for "5. Recipe Worksheet"
journey_type 5
journey_wait_for_at 12 22 "Align Top of Paper ......."
journey_wait_for_at 16 37 "ESC to abort printing."
journey_type x
sleep 0.3
[ -e "$spool" ] && fail "a key other than Space printed the worksheet"
journey_type Space
journey_wait_for "5. Recipe Worksheet"
journey_wait_gone "Align Top of Paper" 5
journey_until 5 test -s "$spool" || true
[ "$(grep -c $'\r$' "$spool")" = 121 ] || fail "the worksheet is not 121 printed lines: $(wc -l <"$spool")"
head -n 1 "$spool" | grep -qF "           (Yeastly) The Crumbwell  Recipe Entry Worksheet" ||
  fail "the worksheet's title is not at column 12"
[ "$(tr -d '\r\n' <"$kitchen/CHECK.NUM")" = "4,0" ] || fail "CHECK.NUM is not 4,0"
journey_exit_hub
journey_expect_exit 0

# The reader started by hand: drawn over what the terminal shows, Esc
# closes it and starts the hub.
journey_run './panfacts.pgm'
journey_wait_for_at 5 8 "$plain_top"
journey_type 5
journey_wait_for "Yeastly The Crumbwell Ann !"
journey_wait_for "1. Program Help"
journey_exit_hub
journey_expect_exit 0
echo "documents journey passed"
