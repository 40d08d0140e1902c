#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, where missing;
# with --build, only those that building the programs needs.
set -euo pipefail
packages=(g++ cmake make)
[ "${1:-}" = --build ] || packages+=(libgtest-dev libbenchmark-dev tmux clang libclang-rt-dev libncurses-dev python3 clang-format)
need=()
for pkg in "${packages[@]}"; do
  dpkg -s "$pkg" >/dev/null 2>&1 || need+=("$pkg")
done
if ((${#need[@]})); then
  echo "Installing: ${need[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${need[@]}"
fi
