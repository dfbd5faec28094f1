#!/usr/bin/env bash
# The app launched with each extreme stored level and best score draws the menu and every game and
# comes home (the sanitizer build stops at any overflow); the maze's card and its level show the same
# number, and the stored progress is never lowered.
# Usage: stored_extremes.sh BINARY WORK_DIR
set -u
binary=$1; work=$2
rm -rf "$work"; mkdir -p "$work"
status=0
# value | the level the card and the maze show
for row in "-2147483648|1" "-1|1" "0|1" "41|42" "2147483646|2147483647" "2147483647|2147483647"; do
  value=${row%|*}; shown=${row#*|}
  data=$work/data$value
  mkdir -p "$data"
  printf '{"level": %s, "BestScore": %s}\n' "$value" "$value" > "$data/settings.json"
  {
    echo "wait 12.5"
    echo "expect-text txtProgress \"Level $shown\""
    echo "screenshot menu$value.png"
    for game in 0 1 2 3 4; do
      echo "tap allGameButtons$game"
      echo "wait 1.2"
      [ $game -eq 3 ] && echo "expect-text txtLevelNo \"Level $shown\""
      echo "screenshot game$game-$value.png"
      echo "tap btnHome"
      echo "wait 1.2"
      echo "expect-active PanelAllGame"
    done
    echo "quit"
  } > "$work/extremes$value.script"
  if ! (cd "$work" && "$binary" --headless --data-dir "$data" --script "$work/extremes$value.script") > "$work/out$value" 2>&1; then
    echo "stored value $value:"; cat "$work/out$value"; status=1
  elif ! grep -q "\"level\": $value" "$data/settings.json"; then
    echo "stored value $value was changed:"; cat "$data/settings.json"; status=1
  else
    echo "stored value $value: the menu and every game drawn"
  fi
done
exit $status
