#!/usr/bin/env bash
# Builds the suite, lays out the kitchen (the programs and, where missing,
# the first data set; the baker's data files already there are kept) and
# starts the suite in it. The kitchen is CRUMB_KITCHEN when set, else
# crumbwell under XDG_DATA_HOME (by default ~/.local/share/crumbwell).
set -euo pipefail
cd "$(dirname "$0")"
kitchen=${CRUMB_KITCHEN:-${XDG_DATA_HOME:-$HOME/.local/share}/crumbwell}

# A kitchen left inside the checkout by an earlier version moves out once,
# whole, so that cleaning the checkout cannot take the recipes with it.
if [ -d kitchen ] && [ -z "${CRUMB_KITCHEN:-}" ]; then
  if [ -e "$kitchen" ]; then
    echo "note: ./kitchen is left as it is: $kitchen already exists (copy what you need from one to the other)"
  else
    mkdir -p "$(dirname "$kitchen")"
    mv kitchen "$kitchen"
    echo "moved ./kitchen to $kitchen"
  fi
fi

tools/install-deps.sh --build >/dev/null
# A build of the programs alone, apart from the tests' build.
cmake -S . -B BUILD-run -DCRUMB_TESTS=OFF -DCRUMB_BENCH=OFF >/dev/null
echo "building the suite (the first build takes a minute)..."
set +e
cmake --build BUILD-run -j"$(nproc)" --target crumb_programs 2>&1 |
  grep --line-buffered -E '^\[ *[0-9]+%\] (Linking|Built target)|error:'
built=${PIPESTATUS[0]}
set -e
[ "$built" -eq 0 ] || { echo "the build failed"; exit 1; }
cmake --install BUILD-run --prefix "$kitchen" >/dev/null
echo "kitchen: $kitchen"
cd "$kitchen"
for first in ovengate ovenhall loafdesk.sec; do
  if [ -x "$first" ]; then exec "./$first"; fi
done
