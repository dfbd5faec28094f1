#!/usr/bin/env bash
# The browser build ships its fonts cut down to the characters the app draws (scripts/subset-fonts).
# Plays every end-to-end script group twice, with the whole fonts and with the cut ones, and requires
# every screenshot of every scene to be the same pixels: a character the cut lost would draw as a box
# or not at all, a lost kerning pair or hinting table shifts pixels.
#   tests/font_subset_pixels.sh BINARY WORK-FOLDER SOURCE-FOLDER [WINDOW]
set -u
binary=$1; work=$2; source=$3; window=${4:-540x960}
rm -rf "$work"; mkdir -p "$work"
cp -rL "$source/assets" "$work/cut-assets" || exit 1
"$source/scripts/subset-fonts" "$work/cut-assets/fonts" || exit 1

# One group's scripts in turn, from a fresh data folder; screenshots under WORK/NAME/GROUP.
play_group() {
  local name=$1 assets=$2 group=$3 script
  mkdir -p "$work/$name/$group/data"
  for script in "$source/tests/e2e/$group".*.script; do
    (cd "$work/$name/$group" && PASTIME_ASSETS=$assets "$binary" --headless --seed 1 --window "$window" \
      --data-dir "$work/$name/$group/data" --script "$script" > /dev/null) || { echo "script failed: $script ($name fonts)"; return 1; }
  done
}
# Every group with both sets of fonts side by side: the runs are independent and long.
pids=()
for group in $(ls "$source/tests/e2e" | sed -E 's/\.[0-9]+\.script$//' | sort -u); do
  play_group whole "$source/assets" "$group" & pids+=($!)
  play_group cut "$work/cut-assets" "$group" & pids+=($!)
done
played=0
for pid in "${pids[@]}"; do wait "$pid" || played=1; done
[ "$played" -eq 0 ] || exit 1

status=0 count=0
while IFS= read -r shot; do
  count=$((count + 1))
  if ! cmp -s "$work/whole/$shot" "$work/cut/$shot"; then
    echo "differs with the cut fonts: $shot (see $work/whole and $work/cut)"
    status=1
  fi
done < <(cd "$work/whole" && find . -name '*.png' | sort)
[ "$count" -gt 0 ] || { echo "no screenshots were taken"; exit 1; }
[ "$status" -eq 0 ] && echo "$count screenshots the same with the cut fonts"
exit $status
