#!/usr/bin/env bash
# Plays one script headless in a window of each shape, each from a fresh data directory, so its
# screenshots land in WORK/<shape>/: by default 9:16, 9:19.5, 3:4 and 16:9, or the NAME:WxH entries
# given after the script. At most four run at once. Fails when any run fails.
set -u
binary=$1; work=$2; script=$3; shift 3
shapes=("$@")
[ ${#shapes[@]} -eq 0 ] && shapes=("9x16:540x960" "9x19.5:450x975" "3x4:720x960" "16x9:1280x720")
rm -rf "$work"
status=0
run() {
  local name=$1 size=$2
  mkdir -p "$work/$name/data"
  if ! ( cd "$work/$name" && "$binary" --headless --seed 1 --data-dir "$work/$name/data" --window "$size" --script "$script" \
      > "$work/$name/run.log" 2>&1 ); then
    echo "failed at $name ($size):"; tail -5 "$work/$name/run.log"; return 1
  fi
}
running=0
for entry in "${shapes[@]}"; do
  if [ $running -ge 4 ]; then wait -n || status=1; running=$((running - 1)); fi
  run "${entry%%:*}" "${entry#*:}" &
  running=$((running + 1))
done
while [ $running -gt 0 ]; do wait -n || status=1; running=$((running - 1)); done
[ $status -eq 0 ] && echo "screenshots in $work"
exit $status
