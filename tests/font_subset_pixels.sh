#!/usr/bin/env bash
# The browser build ships its fonts cut down to the characters the app draws (scripts/subset-fonts).
# Plays every end-to-end script group and the tour of every scene (tests/screens.tour) twice, with the
# whole fonts and with the cut ones, and requires every screenshot to be the same pixels: a character
# the cut lost would draw as a box or not at all, a lost kerning pair shifts pixels. The cut keeps the
# hinting here, which the desktop's font library draws with (the browser's text engine draws without).
#   tests/font_subset_pixels.sh BINARY WORK-FOLDER SOURCE-FOLDER [WINDOW]
set -u
binary=$1; work=$2; source=$3; window=${4:-540x960}
rm -rf "$work"; mkdir -p "$work"
cp -rL "$source/assets" "$work/cut-assets" || exit 1
"$source/scripts/subset-fonts" --hinted "$work/cut-assets/fonts" || exit 1

# play NAME ASSETS LABEL SCRIPT...: the scripts in turn from a fresh data folder, screenshots under
# WORK/NAME/LABEL.
play() {
  local name=$1 assets=$2 label=$3 script; shift 3
  mkdir -p "$work/$name/$label/data"
  for script in "$@"; do
    (cd "$work/$name/$label" && PASTIME_ASSETS=$assets "$binary" --headless --seed 1 --window "$window" \
      --data-dir "$work/$name/$label/data" --script "$script" > /dev/null) || { echo "script failed: $script ($name fonts)"; return 1; }
  done
}
# Every group, and the tour of every scene, with both sets of fonts side by side: the runs are
# independent and long.
pids=()
for fonts in "whole:$source/assets" "cut:$work/cut-assets"; do
  for group in $(ls "$source/tests/e2e" | sed -E 's/\.[0-9]+\.script$//' | sort -u); do
    play "${fonts%%:*}" "${fonts#*:}" "$group" "$source/tests/e2e/$group".*.script & pids+=($!)
  done
  if [ -f "$source/tests/screens.tour" ]; then
    play "${fonts%%:*}" "${fonts#*:}" tour "$source/tests/screens.tour" & pids+=($!)
  fi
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
