# Shared helpers for the tmux journeys. Each journey runs its own tmux
# server (80 x 25, no status line, escape-time 0) and ends it on exit.
#   journey_start DIR       start the server with a plain shell in DIR
#   journey_type TEXT...    tmux send-keys (literal text with -l, or key names)
#   journey_wait_for TEXT [SECONDS]   poll the pane until TEXT shows
#   journey_capture         the pane as plain text
#   journey_log             everything the pane's programs wrote (raw bytes)

JOURNEY_SERVER=""
JOURNEY_LOG=""

journey_tmux() { tmux -L "$JOURNEY_SERVER" "$@"; }

journey_stop() {
  if [ -n "$JOURNEY_SERVER" ]; then
    journey_tmux kill-server 2>/dev/null || true
  fi
}

journey_start() {
  local dir=$1
  JOURNEY_SERVER="crumb-journey-$$-$RANDOM"
  JOURNEY_LOG="$dir/.journey-pane.log"
  : >"$JOURNEY_LOG"
  tmux -L "$JOURNEY_SERVER" -f /dev/null new-session -d -x 80 -y 25 -c "$dir" \
    "env PS1='journey\$ ' bash --norc --noprofile -i"
  journey_tmux set-option -g escape-time 0
  journey_tmux set-option -g status off
  journey_tmux pipe-pane -o "cat >> '$JOURNEY_LOG'"
  journey_wait_for 'journey$' 10
}

journey_type() { journey_tmux send-keys "$@"; }

journey_capture() { journey_tmux capture-pane -p; }

journey_log() { cat "$JOURNEY_LOG"; }

journey_wait_for() {
  local text=$1 seconds=${2:-10}
  local deadline=$((SECONDS + seconds))
  while ((SECONDS < deadline)); do
    if journey_capture | grep -qF -- "$text"; then return 0; fi
    sleep 0.05
  done
  echo "journey: timed out after ${seconds}s waiting for: $text" >&2
  echo "---- pane ----" >&2
  journey_capture >&2
  echo "--------------" >&2
  return 1
}

# Fails unless the texts appear in the pane's raw output in this order.
journey_log_in_order() {
  local log rest text at
  log=$(journey_log | tr -d '\000')
  rest=$log
  for text in "$@"; do
    at=${rest%%"$text"*}
    if [ "$at" = "$rest" ]; then
      echo "journey: not in the output (in order): $text" >&2
      return 1
    fi
    rest=${rest:$((${#at} + ${#text}))}
  done
}
