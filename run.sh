#!/usr/bin/env bash
# Builds the suite, lays out the kitchen (the programs and, into a new
# kitchen, the first data set; a kitchen in use gets the programs alone)
# and starts the suite in it. The kitchen is CRUMB_KITCHEN when set, else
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

# One build at a time in BUILD-run: a second ./run.sh started meanwhile
# waits on the folder's lock, then finds the build done.
mkdir -p BUILD-run
exec 9<BUILD-run
if ! flock -n 9; then
  echo "another ./run.sh is building the suite: waiting for it to finish..."
  flock 9
fi
tools/install-deps.sh --build
# A build of the programs alone, apart from the tests' build.
cmake -S . -B BUILD-run -DCRUMB_TESTS=OFF -DCRUMB_BENCH=OFF >/dev/null
echo "building the suite (the first build takes a minute)..."
set +e
cmake --build BUILD-run -j"$(nproc)" --target crumb_programs 2>&1 |
  grep --line-buffered -E '^\[ *[0-9]+%\] (Linking|Built target)|error:'
built=${PIPESTATUS[0]}
set -e
[ "$built" -eq 0 ] || { echo "the build failed"; exit 1; }
installed=$(cmake --install BUILD-run --strip --prefix "$kitchen")
exec 9<&-
if grep -q "Installing data" <<<"$installed"; then
  echo "kitchen: $kitchen (new: the sample baker, machine and recipes laid out)"
else
  echo "kitchen: $kitchen"
fi
echo "to start again without building: $kitchen/ovengate"
cd "$kitchen"
for first in ovengate ovenhall loafdesk.sec; do
  if [ -x "$first" ]; then exec "./$first"; fi
done
