#!/usr/bin/env bash
# Checks that every C++ source in the tree is laid out as .clang-format says;
# builds everything with warnings as errors and runs every test (unit,
# screen and journey tests); then builds and runs the unit and screen tests
# again under AddressSanitizer and UndefinedBehaviorSanitizer; then runs each
# fuzz target (clang's libFuzzer) for a bounded time from its seeds.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
jobs=$(nproc)
# Every part is built here: configuring stops where one would be left out.
cmake -S . -B BUILD -DCRUMB_WERROR=ON -DCRUMB_EVERY_PART=ON
cmake --build BUILD -j"$jobs"
ctest --test-dir BUILD --output-on-failure --no-tests=error -j"$jobs"
cmake -S . -B BUILD-sanitize -DCRUMB_WERROR=ON -DCRUMB_SANITIZE=ON -DCRUMB_BENCH=OFF -DCRUMB_EVERY_PART=ON
cmake --build BUILD-sanitize -j"$jobs" --target crumb_tests
ctest --test-dir BUILD-sanitize -L unit --output-on-failure --no-tests=error -j"$jobs"

# Fuzzing, bounded: each reader a few seconds from its seeds; what it finds
# new stays in a scratch folder, so the seeds in the tree never change.
cmake -S . -B BUILD-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCRUMB_FUZZ=ON -DCRUMB_TESTS=OFF -DCRUMB_BENCH=OFF >/dev/null
cmake --build BUILD-fuzz -j"$jobs" >/dev/null
for seeds in tests/fuzz/seeds/*/; do
  target=$(basename "$seeds")
  scratch=$(mktemp -d)
  if ! BUILD-fuzz/tests/fuzz/${target}_fuzz -max_total_time="${CRUMB_FUZZ_SECONDS:-10}" -timeout=5 \
    -rss_limit_mb=2048 "$scratch" "tests/fuzz/seeds/$target" >"$scratch.log" 2>&1; then
    tail -n 40 "$scratch.log"
    echo "fuzz: $target failed (its input is in the log above)"
    exit 1
  fi
  echo "fuzz: $target $(grep -o 'Done [0-9]* runs' "$scratch.log")"
  rm -rf "$scratch" "$scratch.log"
done
