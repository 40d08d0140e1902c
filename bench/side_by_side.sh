#!/usr/bin/env bash
# The suite's figures side by side with a yardstick, in one table: a small
# ncurses program of our own that draws the loaf backdrop with the error
# lines (bench/curses_error_screen.cpp), one that draws the changes of
# screen the suite draws, picture by picture (bench/curses_pictures.cpp),
# and a program that does no more than a switch must (bench/exec_floor.cpp). Every program runs on a
# pseudo-terminal of its own (bench/pty_probe.cpp) under
# TERM=xterm-256color; pictures are compared as a terminal shows them
# (bench/vt_screen.cpp).
#
# Builds nothing: it takes a build directory whose benchmarks are built
# (cmake --build BUILD), installs a kitchen from it into a temporary
# directory and removes it at the end. Takes one to two minutes: the idle
# window waits until it can hold a turn of the minute.
# Args: build directory (default BUILD); PAIRS (environment, default 15)
# sets the runs of the switch timing.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$src/BUILD}" && pwd)
pairs=${PAIRS:-15}
bench=$build/bench
for tool in pty_probe vt_screen suite_error_screen exec_floor; do
  [ -x "$bench/$tool" ] || {
    echo "side_by_side: $bench/$tool is missing: build the benchmarks first (cmake --build $build)" >&2
    exit 2
  }
done
curses=$bench/curses_error_screen
[ -x "$curses" ] || curses=""

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/pristine" >/dev/null
export LC_ALL=C.UTF-8 TERM=xterm-256color
unset COLORTERM

# A fresh copy of the installed kitchen: every run starts from the first
# data set, the hub on the pull-down it names.
fresh_kitchen() {
  rm -rf "$work/k"
  cp -a "$work/pristine" "$work/k"
}
probe() { "$bench/pty_probe" "$@"; }
# value NAME FILE: a figure from a probe's report
value() { awk -v n="$1" '$1 == n { print $2; found = 1 } END { if (!found) print "?" }' "$2"; }
calc() { awk "BEGIN { printf \"$1\n\", $2 }"; }
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
verdict() { if awk "BEGIN { exit !($1) }"; then echo met; else echo missed; fi; }

# row KEY CELLS...: one line of the table, printed in the order of the keys
declare -A rows
row() {
  local key=$1 line="|" cell
  shift
  for cell in "$@"; do line+=" $cell |"; done
  rows[$key]=$line
}

# ---- 2. the hub's first frame -----------------------------------------
fresh_kitchen
probe -C "$work/k" -l "$work/hub.scr" -- ./ovenhall >"$work/hub"
hub_bytes=$(value first_bytes "$work/hub")
hub_writes=$(value first_writes "$work/hub")
hub_wchar=$(value first_wchar "$work/hub")
start=$'\e[?1049h\e[r\e[?7l\e[?25l'  # what a program of the suite writes as the first one starts
frame_ok=no
if [ "$(head -c ${#start} "$work/hub.scr")" = "$start" ] && [ "$hub_writes" = 2 ] &&
  [ "$hub_wchar" = "$hub_bytes" ] &&
  tail -c +$((${#start} + 1)) "$work/hub.scr" | grep -aq '[A-Z][a-z][a-z] [ 0-9][0-9],[0-9][0-9]' &&
  tail -c +$((${#start} + 1)) "$work/hub.scr" | grep -aq '[0-9]:[0-9][0-9] [AP]m'; then
  frame_ok=yes
fi
if [ "$frame_ok" = yes ]; then
  row 2 "hub's first frame" "$hub_writes writes, $hub_bytes bytes: the ${#start}-byte start, then one frame of $((hub_bytes - ${#start})) bytes with the date and clock" \
    "-" "one complete write with the date and clock" met
else
  row 2 "hub's first frame" "$hub_writes writes, $hub_bytes bytes ($hub_wchar written in all); not one frame with the date and clock" \
    "-" "one complete write with the date and clock" missed
fi

# ---- 3. the loaf backdrop with the error lines -------------------------
probe -l "$work/suite.scr" -- "$bench/suite_error_screen" >"$work/suite"
suite_bytes=$(value first_bytes "$work/suite")
if [ -n "$curses" ]; then
  probe -l "$work/curses.scr" -- "$curses" >"$work/curses"
  curses_bytes=$(value first_bytes "$work/curses")
  differing=$("$bench/vt_screen" "$work/suite.scr" "$work/curses.scr" | awk '{ print $2 }') || differing="?"
  ratio=$(calc %.2f "$suite_bytes / $curses_bytes")
  row 3 "error screen on the loaf backdrop, start to key wait" "$suite_bytes bytes (${#start} start + $((suite_bytes - ${#start})) frame)" \
    "ncurses $curses_bytes bytes; cells that differ: $differing" "$ratio of ncurses; goal at most 0.6" \
    "$(verdict "$ratio <= 0.6 && \"$differing\" == \"0\"")"
else
  row 3 "error screen on the loaf backdrop, start to key wait" "$suite_bytes bytes" "ncurses not built" "goal at most 0.6 of ncurses" "not measured"
fi

# ---- 3b. changes of screen beside ncurses drawing the same change -------
# change KEY LABEL KEYS...: the hub started in a fresh kitchen and the keys
# sent one at a time; the bytes the last key's change of screen takes,
# beside the ncurses yardstick drawing the same change
# (bench/curses_pictures.cpp): the pictures before and after it as the
# suite's output shows them, compared cell by cell with the yardstick's.
pictures=$bench/curses_pictures
[ -x "$pictures" ] || pictures=""
# before ALL LAST OUT: what was written before the last answer
before() { head -c $(($(stat -c %s "$1") - $(stat -c %s "$2"))) "$1" >"$3"; }
change() {
  local key=$1 label=$2 args=() k
  shift 2
  for k in "$@"; do args+=(-k "$k"); done
  fresh_kitchen
  probe -C "$work/k" -q 200 -o "$work/ch.all" -l "$work/ch.last" "${args[@]}" -- ./ovenhall >"$work/ch"
  local ours
  ours=$(value "key$#_bytes" "$work/ch")
  if [ -z "$pictures" ]; then
    row "$key" "$label" "$ours bytes" "ncurses not built" "at most ncurses's bytes" "not measured"
    return
  fi
  before "$work/ch.all" "$work/ch.last" "$work/ch.before"
  "$bench/vt_screen" -c "$work/ch.before" >"$work/picture.before"
  "$bench/vt_screen" -c "$work/ch.all" >"$work/picture.after"
  probe -q 200 -o "$work/cu.all" -l "$work/cu.last" -k x -- "$pictures" "$work/picture.before" "$work/picture.after" >"$work/cu"
  local yard before_differing after_differing
  yard=$(value key1_bytes "$work/cu")
  before "$work/cu.all" "$work/cu.last" "$work/cu.before"
  before_differing=$("$bench/vt_screen" "$work/ch.before" "$work/cu.before" | awk '{ print $2 }') || before_differing="?"
  after_differing=$("$bench/vt_screen" "$work/ch.all" "$work/cu.all" | awk '{ print $2 }') || after_differing="?"
  row "$key" "$label" "$ours bytes" \
    "ncurses $yard bytes; cells that differ: $before_differing before, $after_differing after" \
    "$(calc %.2f "$ours / $yard") of ncurses; goal at most 1" \
    "$(verdict "$ours <= $yard && \"$before_differing\" == \"0\" && \"$after_differing\" == \"0\"")"
}
change 3b "Recipes / Delete a Recipe's first page over the hub's menu" 4
change 3c "a menu move: the Recipes pull-down to the Conversion one" $'\e[C'
change 3d "the recipe program's chooser after its first question" $'\r' y
change 3e "a recipe's ingredient page to its notes page" $'\r' y 1 $'\r' 3 $'\r' ' '

# ---- 4. the hub back under a document program's closing box ------------
# Printshop / The Bread Machine, Esc at its prompt: the printer program's
# closing box, the switch, the hub's menu under it. The hub's output
# starts at its first bytes after a switch (no line wrap, cursor hidden).
fresh_kitchen
probe -C "$work/k" -m $'\e[?7l\e[?25l' -o "$work/back.all" -k p -k 4 -k $'\e' -- ./ovenhall >"$work/back"
back_bytes=$(value key3_after_mark "$work/back")
if ((back_bytes > 0)); then
  all_bytes=$(stat -c %s "$work/back.all")
  head -c $((all_bytes - back_bytes)) "$work/back.all" >"$work/back.before"
  changed=$("$bench/vt_screen" "$work/back.before" "$work/back.all" | awk '{ print $2 }') || changed="?"
  row 4 "hub's menu back under a closing box, switch to quiet" "$back_bytes bytes for $changed changed cells" \
    "its whole first frame: $((hub_bytes - ${#start})) bytes" \
    "$(calc %.2f "$back_bytes / ($hub_bytes - ${#start})") of the whole frame" "no goal set"
else
  row 4 "hub's menu back under a closing box, switch to quiet" "the switch back to the hub was not seen" "-" "-" "not measured"
fi

# ---- 5. Enter on a menu item to the next program's first screen ---------
# Recipes / Read recipe files: the hub, the switch, the recipe program's
# first screen; the floor replays the same bytes after its own exec.
# The pick rewrites the hand-off record alone; it is put back before each
# run, and the programs stay the files the first run started.
fresh_kitchen
probe -C "$work/k" -q 200 -k $'\r' -l "$work/next.scr" -- ./ovenhall >/dev/null
: >"$work/times"
for ((i = 0; i < pairs; i++)); do
  cp "$work/pristine/CHECK.NUM" "$work/k/CHECK.NUM"
  a=$(probe -C "$work/k" -q 200 -k $'\r' -- ./ovenhall | awk '$1 == "key1_ms" { print $2 }')
  b=$(probe -q 200 -k $'\r' -- "$bench/exec_floor" "$work/next.scr" | awk '$1 == "key1_ms" { print $2 }')
  echo "$a $b" >>"$work/times"
done
suite_ms=$(awk '{ print $1 }' "$work/times" | median)
floor_ms=$(awk '{ print $2 }' "$work/times" | median)
pair_ratio=$(awk '$2 > 0 { print $1 / $2 }' "$work/times" | median)
row 5 "Enter to the next program's complete first screen ($pairs pairs)" "$(calc %.2f "$suite_ms") ms median" \
  "exec floor $(calc %.2f "$floor_ms") ms, same $(stat -c %s "$work/next.scr") bytes" \
  "$(calc %.2f "$pair_ratio")x the floor (median of pairs); goal under 1.5x" "$(verdict "$pair_ratio < 1.5")"

# ---- 6. the peak at the first screen -----------------------------------
# A few starts each, in turn: the peak moves by some pages from one start
# to the next.
: >"$work/peaks"
for ((i = 0; i < 5; i++)); do
  cp "$work/pristine/CHECK.NUM" "$work/k/CHECK.NUM"
  hub_kb=$(probe -C "$work/k" -q 100 -- ./ovenhall | awk '$1 == "peak_kb" { print $2 }')
  recipe_kb=$(probe -C "$work/k" -q 100 -- ./loafdesk.sec | awk '$1 == "peak_kb" { print $2 }')
  curses_kb=0
  [ -n "$curses" ] && curses_kb=$(probe -q 100 -- "$curses" | awk '$1 == "peak_kb" { print $2 }')
  echo "$hub_kb $recipe_kb $curses_kb" >>"$work/peaks"
done
hub_peak=$(awk '{ print $1 }' "$work/peaks" | median)
recipe_peak=$(awk '{ print $2 }' "$work/peaks" | median)
if [ -n "$curses" ]; then
  curses_peak=$(awk '{ print $3 }' "$work/peaks" | median)
  row 6 "peak memory at the first screen (median of 5)" "hub $hub_peak kB, recipe program $recipe_peak kB" \
    "ncurses $curses_peak kB" "under the ncurses program's" \
    "$(verdict "$hub_peak < $curses_peak && $recipe_peak < $curses_peak")"
else
  row 6 "peak memory at the first screen (median of 5)" "hub $hub_peak kB, recipe program $recipe_peak kB" \
    "ncurses not built" "under the ncurses program's" "not measured"
fi

# ---- 1. waiting for a key ------------------------------------------------
# The window is placed to hold one turn of the minute, at which the hub
# wakes for its clock.
window=20
to_turn=$((60 - 10#$(date +%S)))
if ((to_turn < 2 || to_turn > window - 5)); then sleep $(((to_turn - window / 2 + 60) % 60)); fi
rm -rf "$work/k1" "$work/k2"
cp -a "$work/pristine" "$work/k1"
cp -a "$work/pristine" "$work/k2"
probe -C "$work/k1" -i $window -- ./ovenhall >"$work/idle.hub" &
probe -C "$work/k2" -i $window -- ./loafdesk.sec >"$work/idle.recipe" &
[ -n "$curses" ] && probe -i $window -- "$curses" >"$work/idle.curses" &
wait
idle() {
  echo "$(value idle_wakeups "$1") wakeups, $(calc %.3f "$(value idle_cpu_ms "$1")") ms CPU, $(value idle_bytes "$1") bytes"
}
yard_idle="ncurses getch(): not built"
[ -n "$curses" ] && yard_idle="ncurses getch(): $(idle "$work/idle.curses")"
hub_wakeups=$(value idle_wakeups "$work/idle.hub")
turns=$(value idle_minute_turns "$work/idle.hub")
recipe_wakeups=$(value idle_wakeups "$work/idle.recipe")
row 1a "hub waiting for a key, $window s holding $turns turn(s) of the minute" "$(idle "$work/idle.hub")" "$yard_idle" \
  "a wake a minute, for the clock" "$(verdict "$hub_wakeups <= $turns")"
row 1b "recipe program waiting for a key, $window s" "$(idle "$work/idle.recipe")" "$yard_idle" \
  "no wake" "$(verdict "$recipe_wakeups == 0")"

echo "| figure | the suite | the yardstick | against the goal | verdict |"
echo "|---|---|---|---|---|"
for key in 1a 1b 2 3 3b 3c 3d 3e 4 5 6; do echo "${rows[$key]}"; done
echo
echo "$(nproc) processors, $(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo), Linux $(uname -r)"
