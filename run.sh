#!/usr/bin/env bash
# Builds the suite, lays out the kitchen in ./kitchen (data files already
# there are kept) and starts the suite in it.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh >/dev/null
cmake -S . -B BUILD >/dev/null
cmake --build BUILD -j"$(nproc)" >/dev/null
cmake --install BUILD --prefix kitchen >/dev/null
cd kitchen
for first in ovengate ovenhall loafdesk.sec; do
  if [ -x "$first" ]; then exec "./$first"; fi
done
