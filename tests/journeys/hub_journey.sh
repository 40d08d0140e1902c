#!/usr/bin/env bash
# The hub on a real terminal: the title and clock, the pull-downs by arrows
# and letters, Recipes / Read recipe files reaching the recipe program and
# coming back to the Recipes pull-down, Shell and its return, and Exit
# giving the terminal back.
# Args: build directory, source directory.
set -euo pipefail
build=$(cd "$1" && pwd)
kitchen=$(mktemp -d)
server="hub-journey-$$"
tmx() { tmux -L "$server" "$@"; }
source "$2/tests/journeys/lib.sh"
cleanup() {
  journey_kill_server "$server"
  rm -rf "$kitchen"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "---- screen ----" >&2
  tmx capture-pane -p -t j >&2 || true
  exit 1
}
screen() { tmx capture-pane -p -t j; }
# Waits until the screen shows the text (a fixed string).
wait_for() {
  local text=$1 limit=${2:-10} i
  for ((i = 0; i < limit * 20; i++)); do
    screen | grep -qF -- "$text" && return 0
    sleep 0.05
  done
  fail "waited ${limit}s for: $text"
}
wait_gone() {
  local text=$1 limit=${2:-10} i
  for ((i = 0; i < limit * 20; i++)); do
    screen | grep -qF -- "$text" || return 0
    sleep 0.05
  done
  fail "waited ${limit}s for this to go: $text"
}
keys() { tmx send-keys -t j "$@"; }

cmake --install "$build" --prefix "$kitchen" >/dev/null
printf '"Ann","Dover",3,"no","R"\r\n' >"$kitchen/PERSON.INF"
printf '0,0\r\n' >"$kitchen/CHECK.NUM"
printf 'left over\r\n' >"$kitchen/old.tmp"

tmx -f /dev/null new-session -d -s j -x 80 -y 25 \
  "cd '$kitchen' && SHELL=/bin/sh ./ovenhall; echo \"[exited \$?]\"; stty -a | tr ' ;' '\n\n' | grep -x -- '-\\?icanon'; sleep 300"
tmx set-option -g escape-time 0 >/dev/null
# Everything the programs write, to find screens that are gone before a
# poll of the pane could see them (the loading box).
tmx pipe-pane -o -t j "cat >> '$kitchen/.pane.log'"

# The title and the clock in the top border.
wait_for "Yeastly The Crumbwell Ann !"
clock_now() { date -d "$1" '+%l:%M %p' | sed 's/AM$/Am/; s/PM$/Pm/'; }
# The first frame goes out before the first poll draws the clock.
for ((i = 0; i < 100; i++)); do
  row2=$(screen | sed -n 2p)
  grep -qF "◄" <<<"${row2:60}" && break
  sleep 0.05
done
grep -qF "►$(clock_now now)◄" <<<"$row2" || grep -qF "►$(clock_now '1 minute ago')◄" <<<"$row2" ||
  fail "the clock does not show the time: $row2"
screen | sed -n 2p | grep -qE '►[A-Z][a-z]{2} [0-3][0-9],[0-9]{2}◄' || fail "no date in the top border"
wait_for "1. Program Help"

# The pull-downs by arrows and by letters.
keys Right
wait_for "1. Check Info"
keys Left Left
wait_for "1. EXIT to DOS"
keys p
wait_for "5. Recipe Worksheet"
keys c
wait_for "2. Convert measurements"
keys r
wait_for "1. Read recipe files"

# Read recipe files: the loading box, the recipe program (its loaf
# backdrop), and back on the Recipes pull-down.
keys 1
# The recipe program asks for the machine; keep it, then leave the chooser.
wait_for "Do you want the recipe in the" 10
log=$(tr -d '\000' <"$kitchen/.pane.log")
rest=${log#*Please hold on.........}
[ "$rest" != "$log" ] || fail "no loading box before the recipe program"
rest2=${rest#*...... loading module.}
[ "$rest2" != "$rest" ] || fail "no loading line in the loading box"
[ "${rest2#*Do you want the recipe in the}" != "$rest2" ] || fail "the recipe program did not follow the loading box"
keys y
wait_for "Choose the Recipe" 5
keys Escape
wait_gone "┤" 20
wait_for "Enter or read recipes for The Crumbwell"
wait_for "1. Read recipe files"
[ "$(tr -d '\r\n' <"$kitchen/CHECK.NUM")" = "2,13" ] || fail "CHECK.NUM is not 2,13"

# Shell and its return: the menu opens on DOS.
keys d 2
wait_for "Enter EXIT to return to - Yeastly The Crumbwell v1.2"
keys "echo journey-in-the-shell" Enter
wait_for "journey-in-the-shell" 5
keys EXIT Enter
wait_for "EXIT program or execute a DOS function"
wait_for "Yeastly The Crumbwell Ann !"

# Exit: the window, Esc alone, the terminal given back as it was.
keys 1
wait_for "Thank you for using Yeastly The Crumbwell v1.2"
keys x Enter
sleep 0.3
screen | grep -qF "Thank you for using" || fail "a key other than Esc ended the Exit window"
keys Escape
wait_for "[exited 0]"
wait_for "icanon" 5
screen | grep -qx -- "-icanon" && fail "the terminal was left in raw mode"
[ -e "$kitchen/old.tmp" ] && fail "old.tmp was not deleted"
[ "$(tr -d '\r\n' <"$kitchen/CHECK.NUM")" = "0,0" ] || fail "CHECK.NUM is not 0,0 after Exit"
echo "hub journey passed"
