#!/usr/bin/env bash
# Plays one script headless in a window of each shape at once (9:16, 9:19.5, 3:4, 16:9), each from a
# fresh data directory, so its screenshots land in WORK/<shape>/. Fails when any run fails.
set -u
binary=$1; work=$2; script=$3
rm -rf "$work"
pids=()
shapes=("9x16:540x960" "9x19.5:450x975" "3x4:720x960" "16x9:1280x720")
for entry in "${shapes[@]}"; do
  name=${entry%%:*}; size=${entry#*:}
  mkdir -p "$work/$name/data"
  ( cd "$work/$name" && "$binary" --headless --seed 1 --data-dir "$work/$name/data" --window "$size" --script "$script" \
      > "$work/$name/run.log" 2>&1 ) &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "failed at ${shapes[$i]}:"; tail -5 "$work/${shapes[$i]%%:*}/run.log"; status=1
  fi
done
[ $status -eq 0 ] && echo "screenshots in $work"
exit $status
