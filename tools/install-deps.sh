#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, where missing;
# with --build, only those that building the programs needs. As root it
# installs them; otherwise through sudo, saying first what it installs;
# where neither can be had it names the missing packages and the command
# that installs them, and fails.
set -euo pipefail
packages=(g++ cmake make)
[ "${1:-}" = --build ] || packages+=(libgtest-dev tmux clang libclang-rt-dev libncurses-dev python3 clang-format)

if ! command -v dpkg-query >/dev/null; then
  # Not a Debian system: its packages have other names; the build's own
  # tools are looked for instead, and the rest is left to cmake, which
  # says what it leaves out.
  missing=()
  for tool in c++ cmake make; do command -v "$tool" >/dev/null || missing+=("$tool"); done
  if ((${#missing[@]})); then
    echo "missing: ${missing[*]}; install a C++ compiler, cmake and make with this system's package manager" >&2
    exit 1
  fi
  exit 0
fi

need=()
for pkg in "${packages[@]}"; do
  [ "$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null)" = installed ] || need+=("$pkg")
done
((${#need[@]})) || exit 0

how_to() {
  echo "Install them as root (or ask the machine's administrator to), then start again:" >&2
  echo "    apt-get install ${need[*]}" >&2
}
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
  echo "Installing the missing packages: ${need[*]}"
elif command -v sudo >/dev/null; then
  as_root=(sudo)
  echo "These packages are missing: ${need[*]}"
  echo "Installing them with sudo apt-get install (sudo may ask for your password)..."
else
  echo "These packages are missing: ${need[*]}" >&2
  how_to
  exit 1
fi
if ! "${as_root[@]}" apt-get update -qq ||
  ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${need[@]}"; then
  echo "The packages could not be installed." >&2
  how_to
  exit 1
fi
