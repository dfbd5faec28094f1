#!/usr/bin/env bash
# Runs a script that writes a screenshot, then checks pixels of it: each check is X Y RRGGBB
# (every channel within 24 of the expected value). PASTIME_WINDOW=WxH runs it in a window of that size.
set -u
binary=$1; pixel_at=$2; work=$3; script=$4; shot=$5; shift 5
rm -rf "$work"; mkdir -p "$work"; cd "$work" || exit 1
"$binary" --headless --seed 1 --data-dir "$work/data" ${PASTIME_WINDOW:+--window "$PASTIME_WINDOW"} --script "$script" || exit 1
status=0
while [ $# -ge 3 ]; do
  x=$1; y=$2; want=$3; shift 3
  got=$("$pixel_at" "$shot" "$x" "$y") || exit 1
  for shift_bits in 16 8 0; do
    g=$(( (16#$got >> shift_bits) & 255 )); w=$(( (16#$want >> shift_bits) & 255 ))
    if [ $(( g > w ? g - w : w - g )) -gt 24 ]; then
      echo "pixel ($x, $y) is $got, expected about $want"; status=1; break
    fi
  done
done
exit $status
