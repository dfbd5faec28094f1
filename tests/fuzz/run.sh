#!/usr/bin/env bash
# Runs one fuzz target for a bounded time from its committed corpus; new finds go to a work folder,
# a broken property or a sanitizer report leaves the input there as crash-*.
# Usage: run.sh BUILD_DIR TARGET CORPUS_NAME SECONDS [more libFuzzer flags]
set -u
build=$1; target=$2; corpus=$3; seconds=$4; shift 4
here=$(cd "$(dirname "$0")" && pwd)
work="$build/fuzz-work/$corpus"
rm -rf "$work"; mkdir -p "$work/corpus"
cd "$work" || exit 1
"$build/tests/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$work/" \
  "$@" "$work/corpus" "$here/corpus/$corpus" > "$work/log" 2>&1
status=$?
runs=$(grep -E '^stat::number_of_executed_units' "$work/log" | awk '{print $2}')
if [ $status -ne 0 ]; then
  echo "fuzz $target: FAILED after ${runs:-?} executions"
  grep -E 'property broken|ERROR|SUMMARY' "$work/log" | head -5
  ls "$work"/crash-* "$work"/leak-* 2>/dev/null
  exit 1
fi
echo "fuzz $target: ${runs:-?} executions in ${seconds} s, no fault"
