#!/usr/bin/env bash
# The level generator rebuilds the committed paint-maze levels byte for byte: it grows as many levels
# as are committed, from its own fixed seed, into a scratch folder, and every file must match. A change
# to the generator or its rules that is not followed by regenerating the levels fails here.
#   levels_regenerate.sh GENERATOR LEVELS_DIR
set -uo pipefail
generator=$1
levels=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

count=$(find "$levels" -maxdepth 1 -name 'level_*.txt' | wc -l)
if [ "$count" -eq 0 ]; then
  echo "levels: no level_*.txt in $levels"
  exit 1
fi
if ! "$generator" --out "$scratch" --count "$count" > "$scratch/.log" 2>&1; then
  cat "$scratch/.log"
  echo "levels: the generator failed"
  exit 1
fi
rm -f "$scratch/.log"
if ! diff -r -q "$levels" "$scratch" > "$scratch.diff" 2>&1; then
  sed "s|$scratch|regenerated|g" "$scratch.diff" | head -n 20
  echo "levels: $(grep -c . "$scratch.diff") of $count level files differ from what the generator makes now"
  rm -f "$scratch.diff"
  exit 1
fi
rm -f "$scratch.diff"
echo "levels: all $count level files regenerate byte for byte"
