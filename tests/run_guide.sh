#!/usr/bin/env bash
# The first-time guides across restarts: the scripts of the folder given third run in order on one
# data folder with --first-time-guide, each a new launch, as a player opening the app again.
set -u
binary=$1; work=$2; scripts=$3
rm -rf "$work"; mkdir -p "$work/data"
cd "$work" || exit 1
for script in "$scripts"/*.script; do
  echo "== $(basename "$script")"
  if ! "$binary" --headless --seed 1 --first-time-guide --data-dir "$work/data" --script "$script"; then
    echo "script failed: $script"
    exit 1
  fi
done
