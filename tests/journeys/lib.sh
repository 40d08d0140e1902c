# Shared helpers for the tmux journeys. Each journey runs its own tmux
# server (80 x 25, no status line, escape-time 0) and ends it on exit.
# A journey starts:
#   . "$2/tests/journeys/lib.sh"
#   journey_begin "$@"
#   journey_begin BUILD SOURCE   $build and $source_dir from the journey's
#                           arguments, a fresh kitchen in $kitchen
#   journey_kitchen BUILD   install a fresh kitchen into $kitchen
#   journey_run COMMAND     type a command line into the pane's shell and Enter
#   journey_exit_hub        DOS / EXIT in the hub, Esc, back at the prompt
#   journey_expect_exit STATUS   the last program ended with STATUS and left
#                           the terminal in line mode with echo
#   journey_wait_gone TEXT [SECONDS]   poll the pane until TEXT has gone
#   journey_back_to_hub KEY   KEY ends the recipe program: its closing lines,
#                           then the hub on the Recipes pull-down
#   journey_expect_rows FIRST LAST COL LINE...   rows hold the lines, then no text
#   journey_expect_screen NAME [SECONDS]   poll until the whole pane is the
#                           screen stored in tests/journeys/screens/NAME; else
#                           fail, showing how the two differ
#   fail MESSAGE            end the journey, showing the pane
#   journey_start DIR       start the server with a plain shell in DIR
#   journey_type TEXT...    tmux send-keys (literal text with -l, or key names)
#   journey_wait_for TEXT [SECONDS]   poll the pane until TEXT shows
#   journey_capture         the pane as plain text
#   journey_row N           row N (1 to 25) of the pane
#   journey_wait_for_at ROW COL TEXT [SECONDS]   poll until TEXT stands at
#                           ROW from column COL on, not running on into more
#                           plain text (a blank or a backdrop character follows)
#   journey_wait_for_prompt [SECONDS]   poll until the shell's fresh prompt
#   journey_log             what the pane's programs wrote (raw bytes) since
#                           journey_log_mark, or since the start
#   journey_screen_before BYTES   the screen as it stood just before the first
#                           BYTES written after journey_log_mark: a screen that
#                           flashes by, rebuilt by replaying the raw output
#   journey_screen_has_at SCREEN ROW COL TEXT   like journey_wait_for_at, on a
#                           screen held in a variable, at once
#   journey_until SECONDS CMD...   run CMD every 0.05s until it succeeds; fails
#                           once SECONDS have passed
#   journey_pane FORMAT     a tmux format of the pane, e.g. '#{alternate_on}'
#   journey_foreground_pid  the program the pane's shell runs
#   journey_expect_screen_given_back WHEN   the user's screen and the cursor
#                           are back; the failure messages end in WHEN
#   journey_expect_given_back WHEN   that, after the shell's prompt, and line
#                           mode with echo

JOURNEY_SERVER=""
JOURNEY_LOG=""
JOURNEY_LOG_MARK=0

# Columns are counted in characters, the backdrop's box characters too.
export LC_ALL=C.UTF-8

journey_tmux() { tmux -L "$JOURNEY_SERVER" "$@"; }

# CMD runs in this shell, so it may set variables its caller reads. The
# deadline is on the real clock: SECONDS counts whole seconds and would cut a
# wait short by up to one.
journey_until() {
  local until_deadline=$((${EPOCHREALTIME/./} + $1 * 1000000))
  shift
  while :; do
    "$@" && return 0
    ((${EPOCHREALTIME/./} < until_deadline)) || return 1
    sleep 0.05
  done
}

journey_pane() { journey_tmux display-message -p "$1"; }

journey_foreground_pid() { pgrep -P "$(journey_pane '#{pane_pid}')" | head -n 1; }

# Ends a server and removes its socket, which tmux leaves behind.
journey_kill_server() {
  local socket
  socket=$(tmux -L "$1" display-message -p '#{socket_path}' 2>/dev/null) || socket=""
  tmux -L "$1" kill-server 2>/dev/null || true
  [ -n "$socket" ] && rm -f "$socket"
  return 0
}

journey_stop() {
  if [ -n "$JOURNEY_SERVER" ]; then
    journey_kill_server "$JOURNEY_SERVER"
    journey_kill_server "$JOURNEY_SERVER-replay"
  fi
}

# A fresh kitchen installed from the build directory, in $kitchen; the
# kitchen and the journey's tmux server go when the script ends.
journey_kitchen() {
  kitchen=$(mktemp -d)
  trap 'journey_stop; rm -rf "$kitchen"' EXIT
  cmake --install "$1" --prefix "$kitchen" >/dev/null
}

journey_begin() {
  build=$(cd "$1" && pwd)
  source_dir=$2
  journey_kitchen "$build"
}

# Ends the journey with a message and the pane as it stands.
fail() {
  echo "journey: $*" >&2
  journey_capture >&2
  exit 1
}

# Rows FIRST to LAST from column COL hold the given lines, one a row, and the
# rows after them hold no text.
journey_expect_rows() {
  local first=$1 last=$2 col=$3 row
  shift 3
  local lines=("$@")
  for ((row = first; row <= last; row++)); do
    if ((row - first < ${#lines[@]})); then
      journey_wait_for_at "$row" "$col" "${lines[row - first]}" 2
    elif journey_row "$row" | grep -q '[[:alnum:]]'; then
      fail "row $row should hold no text: $(journey_row "$row")"
    fi
  done
}

# The whole pane, as capture-pane writes it (blanks at a row's end left out,
# all 25 rows), is the stored screen. What the baker sees is compared at
# once, not fragment by fragment; on a failure the difference is shown.
journey_expect_screen() {
  local stored="$source_dir/tests/journeys/screens/$1" seconds=${2:-10}
  [ -f "$stored" ] || fail "no stored screen $stored"
  journey_until "$seconds" journey_shows_screen "$stored" && return 0
  echo "journey: after ${seconds}s the pane is not the screen $1 (- stored, + shown):" >&2
  journey_capture | diff -u "$stored" - >&2 || true
  exit 1
}

journey_shows_screen() { journey_capture | cmp -s "$1" -; }

# The pane's HOME is the kitchen: a command interpreter the hub starts reads
# none of the machine's start-up files, whose own programs (and their time
# under load) are not the suite's.
journey_start() {
  local dir=$1
  JOURNEY_SERVER="crumb-journey-$$-$RANDOM"
  JOURNEY_LOG="$dir/.journey-pane.log"
  : >"$JOURNEY_LOG"
  tmux -L "$JOURNEY_SERVER" -f /dev/null new-session -d -x 80 -y 25 -c "$dir" \
    "env PS1='journey\$ ' HOME='$dir' bash --norc --noprofile -i"
  journey_tmux set-option -g escape-time 0
  journey_tmux set-option -g status off
  journey_tmux pipe-pane -o "cat >> '$JOURNEY_LOG'"
  journey_wait_for 'journey$' 10
}

journey_type() { journey_tmux send-keys "$@"; }

journey_run() {
  journey_type -l "$1"
  journey_type Enter
}

journey_exit_hub() {
  journey_type d
  journey_wait_for "1. EXIT to DOS"
  journey_type 1
  journey_wait_for "Thank you for using Yeastly The Crumbwell v1.2"
  journey_type Escape
  journey_wait_for_prompt
}

journey_expect_exit() {
  journey_run 'echo "exit=$?"; stty -a | tr " ;" "\n\n" | grep -x -e icanon -e echo | tr "\n" " "; echo'
  journey_wait_for "exit=$1"
  journey_wait_for 'icanon echo'
}

journey_capture() { journey_tmux capture-pane -p; }

journey_row() { journey_capture | sed -n "${1}p"; }

# From here on journey_log holds only what is written after this point.
journey_log_mark() { JOURNEY_LOG_MARK=$(stat -c %s "$JOURNEY_LOG"); }

journey_log() { tail -c +$((JOURNEY_LOG_MARK + 1)) "$JOURNEY_LOG"; }

journey_shows() { journey_capture | grep -qF -- "$1"; }

journey_lacks() { ! journey_shows "$1"; }

journey_wait_for() {
  local text=$1 seconds=${2:-10}
  journey_until "$seconds" journey_shows "$text" && return 0
  echo "journey: timed out after ${seconds}s waiting for: $text" >&2
  echo "---- pane ----" >&2
  journey_capture >&2
  echo "--------------" >&2
  return 1
}

journey_screen_has_at() {
  local screen=$1 row=$2 col=$3 text=$4 line next code
  line=$(sed -n "${row}p" <<<"$screen")
  [ "${line:$((col - 1)):${#text}}" = "$text" ] || return 1
  next=${line:$((col - 1 + ${#text})):1}
  [ -z "$next" ] && return 0
  printf -v code '%d' "'$next"
  ((code == 32 || code > 126))
}

journey_shows_at() { journey_screen_has_at "$(journey_capture)" "$@"; }

journey_wait_for_at() {
  local row=$1 col=$2 text=$3 seconds=${4:-10}
  journey_until "$seconds" journey_shows_at "$row" "$col" "$text" && return 0
  echo "journey: timed out after ${seconds}s waiting for row $row, column $col: $text" >&2
  echo "  the row: $(journey_row "$row")" >&2
  echo "---- pane ----" >&2
  journey_capture >&2
  echo "--------------" >&2
  return 1
}

journey_wait_gone() {
  local text=$1 seconds=${2:-10}
  journey_until "$seconds" journey_lacks "$text" ||
    fail "waited ${seconds}s for this to go: $text"
}

# The terminal as the user's shell had it: its own screen, the cursor shown.
# WHEN ends each message: "after SIGINT to ovengate", "(stopped)".
journey_expect_screen_given_back() {
  [ "$(journey_pane '#{alternate_on}')" = 0 ] || fail "the suite's screen is still on $1"
  [ "$(journey_pane '#{cursor_flag}')" = 1 ] || fail "the cursor is hidden $1"
}

# The terminal given back to the shell: its prompt, the user's screen and
# cursor, line mode with echo.
journey_expect_given_back() {
  journey_wait_for_prompt 5 || fail "no prompt $1"
  journey_expect_screen_given_back "$1"
  journey_run "stty -a | tr ' ;' '\n\n' | grep -x -e icanon -e echo | tr '\n' ' '; echo mode-read"
  journey_wait_for 'icanon echo mode-read' 5 || fail "not the user's mode $1"
}

# The closing lines stand only for the moment of the switch, so the screen
# is rebuilt from the raw output just before the hub starts (its first bytes
# set the terminal's modes: no line wrap).
journey_back_to_hub() {
  local closing
  journey_log_mark
  journey_type "$1"
  journey_wait_for_at 25 21 "Enter or read recipes for The Crumbwell"
  closing=$(journey_screen_before $'\e[?7l')
  journey_screen_has_at "$closing" 12 20 "Please hold on........." ||
    fail "no closing lines before the hub: $closing"
  journey_screen_has_at "$closing" 14 20 "      ......loading Main Module." ||
    fail "no closing lines before the hub: $closing"
  journey_wait_for_at 7 20 "1. Read recipe files"
}

# The prompt alone on its line: the shell has taken the terminal back.
journey_shows_prompt() { journey_capture | grep -qx 'journey\$ *'; }

journey_wait_for_prompt() {
  local seconds=${1:-10}
  journey_until "$seconds" journey_shows_prompt && return 0
  echo "journey: timed out after ${seconds}s waiting for the shell's prompt" >&2
  journey_capture >&2
  return 1
}

# The first text not in the pane's raw output in order, if any.
journey_log_missing() {
  local log rest text at
  log=$(journey_log | tr -d '\000')
  rest=$log
  for text in "$@"; do
    at=${rest%%"$text"*}
    if [ "$at" = "$rest" ]; then
      printf '%s' "$text"
      return 0
    fi
    rest=${rest:$((${#at} + ${#text}))}
  done
}

# Fails unless the texts appear in the pane's raw output in this order. The
# log is written by a process of its own, so it may trail the screen a little.
journey_log_in_order() {
  local missing
  journey_until 5 journey_log_holds_in_order "$@" && return 0
  echo "journey: not in the output (in order): $missing" >&2
  return 1
}

# Sets the caller's missing to the first text not yet in the log in order.
journey_log_holds_in_order() {
  missing=$(journey_log_missing "$@")
  [ -z "$missing" ]
}

# Sets the caller's at to where BYTES first stand after the mark, if they do.
journey_log_find() {
  at=$(journey_log | grep -aboF -- "$1" | head -n 1 | cut -d: -f1) || true
  [ -n "$at" ]
}

# The offset in the log of the first BYTES after the mark; waits for the log
# to catch up with the screen.
journey_log_offset() {
  local bytes=$1 at
  if journey_until 5 journey_log_find "$bytes"; then
    echo $((JOURNEY_LOG_MARK + at))
    return 0
  fi
  echo "journey: not in the output: $(printf %q "$bytes")" >&2
  return 1
}

# The raw output up to that point is played again into a fresh pane of the
# same size (no output processing: the log holds the bytes as the terminal
# got them), and that pane is read.
journey_screen_before() {
  local offset server="$JOURNEY_SERVER-replay" channel="replayed-$$"
  offset=$(journey_log_offset "$1") || return 1
  tmux -L "$server" -f /dev/null start-server \; set-option -g status off \; \
    new-session -d -x 80 -y 25 "stty -opost -echo; head -c $offset '$JOURNEY_LOG'; tmux -L '$server' wait-for -S $channel; sleep 60"
  if ! timeout 10 tmux -L "$server" wait-for "$channel"; then
    echo "journey: the replay of the output did not finish" >&2
    journey_kill_server "$server"
    return 1
  fi
  tmux -L "$server" capture-pane -p
  journey_kill_server "$server"
}
