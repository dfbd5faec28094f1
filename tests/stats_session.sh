#!/usr/bin/env bash
# Plays scripts of known games into one fresh data folder, then prints the statistics with --stats
# and compares them with the expected record, byte for byte.
#   stats_session.sh BINARY WORK EXPECTED.json SCRIPT...
set -u
binary=$1; work=$2; expected=$3; shift 3
rm -rf "$work"; mkdir -p "$work/data"
cd "$work" || exit 1
for script in "$@"; do
  if ! "$binary" --headless --seed 1 --data-dir "$work/data" --script "$script" > /dev/null; then
    echo "script failed: $script"
    exit 1
  fi
done
"$binary" --stats --data-dir "$work/data" > stats.json || { echo "--stats failed"; exit 1; }
if ! diff -u "$expected" stats.json; then
  echo "the statistics differ from $expected (above)"
  exit 1
fi
echo "statistics as expected after $# scripts"
