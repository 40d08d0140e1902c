#!/usr/bin/env bash
# Signals from outside on a real terminal: the recipe program stopped
# (SIGTSTP) gives the terminal back to the user's shell, leaves it there
# when continued with bg and, continued with fg, takes it again, redraws its
# screen and reads keys raw; the hub
# terminated (SIGTERM) while its Shell runs gives the terminal back and takes
# its command interpreter with it, also one that on its way out hands the
# terminal to the hub's group twice, a moment apart.
# Args: build directory, source directory.
set -euo pipefail
. "$2/tests/journeys/lib.sh"
journey_begin "$@"

printf '2,13\r\n' >"$kitchen/CHECK.NUM"

# The terminal as the user's shell had it: its own screen, the cursor shown,
# line editing and echo.
check_given_back() {
  journey_expect_screen_given_back "($1)"
  journey_type -l "stty -a | grep -o -- ' icanon .* echo '"
  journey_type Enter
  journey_wait_for " icanon " 5 || fail "not the user's terminal mode ($1)"
}

journey_start "$kitchen"

# Stopped and continued.
journey_run './loafdesk.sec'
journey_wait_for_at 12 28 "Panasonic format?"
kill -TSTP "$(journey_foreground_pid)"
journey_wait_for "Stopped" 5
check_given_back "stopped"
# Continued in the background it leaves the terminal to the shell, until
# its next read from the terminal stops it again.
journey_type C-l
journey_run 'bg'
sleep 0.3
check_given_back "continued in the background"
journey_type C-l
journey_run 'fg'
journey_wait_for_at 12 28 "Panasonic format?"
journey_wait_for_at 4 35 "Read a Recipe" 2
[ "$(journey_pane '#{alternate_on}')" = 1 ] || fail "continued outside the suite's screen"
journey_type n
journey_wait_for_at 8 19 "Choose the machine format from the following :" 5
kill -TERM "$(journey_foreground_pid)"
journey_wait_for_prompt

# Terminated while its Shell runs.
journey_type C-l
journey_run './ovenhall'
journey_wait_for "1. Read recipe files"
journey_type d 2
journey_wait_for "Enter EXIT to return to - Yeastly The Crumbwell v1.2"
hub=$(journey_foreground_pid)
sleep 0.3
interpreter=$(pgrep -P "$hub" | head -n 1)
[ -n "$interpreter" ] || fail "no command interpreter under the hub"
kill -TERM "$hub"
journey_wait_for "Terminated" 5
# Gone, or ended and waiting to be reaped.
alive() { ps -o stat= -p "$interpreter" | grep -qv Z; }
gone() { ! alive; }
journey_until 2 gone || true
alive && fail "the hub's command interpreter outlived it"
check_given_back "terminated during the shell"

# Terminated while an interpreter runs that, hung up, hands the terminal to
# the hub's process group twice with a gap between: the hub waits for it to
# end before it goes, so the user's shell keeps the terminal whatever the
# order of the deaths.
journey_type C-l
journey_run "COMSPEC='$build/tests/hangup_interpreter' ./ovenhall"
journey_wait_for "2. SHELL to DOS"  # the DOS pull-down the last pass came from
journey_type 2
journey_wait_for "stand-in interpreter"
hub=$(journey_foreground_pid)
kill -TERM "$hub"
journey_wait_for "Terminated" 5
sleep 0.6  # past the interpreter's second hand-back
check_given_back "terminated during a slow interpreter"
echo "journey: stopped and terminated programs give the terminal back"
