#!/usr/bin/env bash
# The built-in texts in docs/*_text.cpp are what tools/docs_text.py writes
# from docs/text/: written again into a scratch folder, every one is the
# same, and docs/ holds no other.
# Args: source directory.
set -euo pipefail
source_dir=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
python3 "$source_dir/tools/docs_text.py" "$out"
status=0
for written in "$out"/*; do
  name=$(basename "$written")
  if ! diff -u "$source_dir/docs/$name" "$written"; then
    echo "docs/$name is not what tools/docs_text.py writes from docs/text/ (- kept, + written)"
    status=1
  fi
done
for kept in "$source_dir"/docs/*_text.cpp; do
  name=$(basename "$kept")
  [ -e "$out/$name" ] || {
    echo "docs/$name is not written by tools/docs_text.py"
    status=1
  }
done
exit "$status"
