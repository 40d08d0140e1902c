#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test (unit,
# screen and journey tests); then builds and runs the unit and screen tests
# again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
jobs=$(nproc)
cmake -S . -B BUILD -DCRUMB_WERROR=ON
cmake --build BUILD -j"$jobs"
ctest --test-dir BUILD --output-on-failure -j"$jobs"
cmake -S . -B BUILD-sanitize -DCRUMB_WERROR=ON -DCRUMB_SANITIZE=ON -DCRUMB_BENCH=OFF
cmake --build BUILD-sanitize -j"$jobs" --target crumb_tests
ctest --test-dir BUILD-sanitize -L unit --output-on-failure -j"$jobs"
