#!/usr/bin/env bash
# Every scene of the tour at every window shape the game supports, at whole and fractional scales,
# looked over for bands along the edges and one-pixel seams (tools/shape_check).
set -u
binary=$1; shape_check=$2; work=$3; script=$4
here=$(dirname "$0")
"$here/run_screens.sh" "$binary" "$work" "$script" \
  "9x16:540x960" "9x16-whole:1080x1920" "9x19.5:450x975" "9x19.5-whole:1080x2340" "9x20:432x960" "9x21:360x840" \
  "phone-page:390x844" "3x4:720x960" "3x4-small:600x800" "16x9:1280x720" "16x9-large:1920x1080" "21x9:1680x720" || exit 1
"$shape_check" "$work"/*/*.png
