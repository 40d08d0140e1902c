#!/usr/bin/env bash
# The CPU the installed hub uses while its menu waits ten idle seconds on a
# real terminal (tmux), and the bytes it writes to the terminal meanwhile
# (the clock's minute changing once a minute is all it should write).
# Args: build directory (default BUILD).
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$src/BUILD}" && pwd)
kitchen=$(mktemp -d)
trap 'journey_stop; rm -rf "$kitchen"' EXIT
source "$src/tests/journeys/lib.sh"
cmake --install "$build" --prefix "$kitchen" >/dev/null
journey_start "$kitchen"
journey_type -l './ovenhall'
journey_type Enter
journey_wait_for "(Yeastly) The Crumbwell v1.2" 10 >/dev/null
pid=$(pgrep -n -f '^\./ovenhall$' || pgrep -n ovenhall)
# Nanoseconds the process has run on a processor.
ticks() { awk '{print $1}' "/proc/$pid/schedstat"; }
sleep 1
before_ticks=$(ticks)
before_bytes=$(stat -c %s "$JOURNEY_LOG")
start=$(date +%s.%N)
sleep 10
after_ticks=$(ticks)
after_bytes=$(stat -c %s "$JOURNEY_LOG")
end=$(date +%s.%N)
awk -v t=$((after_ticks - before_ticks)) -v s="$start" -v e="$end" \
  'BEGIN { cpu = t / 1e9; wall = e - s; printf "menu idle: %.4f s CPU over %.1f s (%.3f%% of one core)\n", cpu, wall, 100 * cpu / wall }'
echo "menu idle: $((after_bytes - before_bytes)) bytes written to the terminal in those seconds"
journey_type d 1 Escape
