#!/usr/bin/env bash
# Runs the game headless on each script in turn, sharing one data directory, so that a later script
# sees what an earlier run stored. Screenshots land in the work folder given first.
set -u
binary=$1; work=$2; shift 2
rm -rf "$work"; mkdir -p "$work/data"
cd "$work" || exit 1
for script in "$@"; do
  echo "== $(basename "$script")"
  if ! "$binary" --headless --seed 1 --data-dir "$work/data" --script "$script"; then
    echo "script failed: $script"
    exit 1
  fi
done
