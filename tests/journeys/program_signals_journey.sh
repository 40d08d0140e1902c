#!/usr/bin/env bash
# Each program of the suite, waiting for a key on its first screen, ended by
# each signal a user or the system sends: the terminal is given back every
# time (the user's screen, the cursor, line mode with echo). Stopped and
# continued, a program draws its screen again.
# Args: build directory, source directory.
set -euo pipefail
. "$2/tests/journeys/lib.sh"
journey_begin "$@"
journey_start "$kitchen"

# program file, hand-off record, a text of the screen it waits on
programs=(
  "ovengate|2,0|Press any key"
  "ovenhall|2,0|1. Read recipe files"
  "loafdesk.sec|2,13|format?"
  "setbench.sec|1,8|experience in the kitchen"
  "panfacts.pgm|0,0|CONTENTS"
  "crumbtxt.pgm|4,0|Align Top of Paper"
  "guidepan.pgm|4,0|Align top of paper"
  "bakelist.pgm|0,0|press a key"
)

start() {  # program record text
  printf '%s\r\n' "$2" >"$kitchen/CHECK.NUM"
  journey_type C-l
  journey_run "./$1"
  journey_wait_for "$3" 5 || fail "$1 did not show its screen"
  program=$(journey_foreground_pid)
}

for entry in "${programs[@]}"; do
  IFS='|' read -r file record text <<<"$entry"
  for sig in INT TERM HUP QUIT SEGV; do
    start "$file" "$record" "$text"
    kill "-$sig" "$program"
    journey_expect_given_back "after SIG$sig to $file"
  done
  # Stopped: the terminal is the user's; continued: the screen again.
  start "$file" "$record" "$text"
  kill -TSTP "$program"
  journey_wait_for "Stopped" 5 || fail "$file did not stop"
  [ "$(journey_pane '#{alternate_on}')" = 0 ] || fail "the suite's screen is on while $file is stopped"
  journey_type C-l
  journey_run fg
  journey_wait_for "$text" 5 || fail "$file did not draw its screen again"
  [ "$(journey_pane '#{alternate_on}')" = 1 ] || fail "$file continued outside the suite's screen"
  kill -TERM "$program"
  journey_expect_given_back "after SIGTERM to $file continued"
done
echo "journey: every program gives the terminal back on every way out"
