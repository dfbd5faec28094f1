#!/usr/bin/env bash
# Every include points down the layers of docs/ARCHITECTURE.md, so no library reaches up into one built
# on it: platform/ includes no game and not the shell, the shell no game, no game another; inside
# platform/ a folder includes its own files and those of lower layers only (tests too); and a game's
# rules library, with everything its files include, includes nothing but its own game's files and
# the standard library. Prints each include that runs the wrong way and fails.
#   layers.sh SOURCE_DIR
set -uo pipefail
cd "$1" || exit 2

games=(four_in_a_row tic_tac_toe code_breaking paint_maze falling_ball)
bad=0
complain() { echo "$1"; bad=1; }

# The project's folders that a file of FOLDER includes: "platform" for "platform/core/x.h".
included_folders() { grep -rnoE '^#include "[a-z_]+/' "$1" | sed -E 's|#include "([a-z_]+)/$|\1|'; }

# Between the top folders.
check_top() {
  local dir=$1; shift
  local allowed=" $* "
  while IFS=: read -r file line target; do
    [[ $allowed == *" $target "* ]] || complain "$file:$line includes $target/, which $dir/ may not"
  done < <(included_folders "$dir")
}
check_top platform platform
check_top shell platform shell
check_top demo_scenes platform demo_scenes
for game in "${games[@]}"; do check_top "$game" platform shell "$game"; done

# Inside platform/: the layer of each folder; folders of one layer do not include each other.
declare -A layer=(
  [resources]=0
  [core]=1
  [render]=2 [audio]=2
  [physics]=3 [device]=3 [ui]=3
  [effects]=4 [ads]=4 [runtime]=4
  [testing]=5
)
for dir in platform/*/; do
  dir=${dir#platform/}
  dir=${dir%/}
  if [ -z "${layer[$dir]+set}" ]; then
    complain "platform/$dir has no layer in tests/layers.sh"
    continue
  fi
  while IFS=: read -r file line target; do
    [ "$target" = "$dir" ] && continue
    if [ -z "${layer[$target]+set}" ] || [ "${layer[$target]}" -ge "${layer[$dir]}" ]; then
      complain "$file:$line includes platform/$target/, which is not below $dir/"
    fi
  done < <(cd platform && grep -rnoE '^#include "platform/[a-z_]+/' "$dir" | sed -E 's|#include "platform/([a-z_]+)/$|\1|' |
           sed -E 's|^|platform/|')
done

# A game's rules: the sources of its *_rules library (its CMakeLists.txt) and every project file they
# include, followed through.
for game in "${games[@]}"; do
  sources=$(tr '\n' ' ' < "$game/CMakeLists.txt" |
            grep -oE 'pastime_library\( *[a-z_]+_rules +SOURCES +[^)]*\)' | head -n 1 |
            sed -E 's/^pastime_library\( *[a-z_]+_rules +SOURCES +//; s/\)$//; s/ LIBS .*//')
  if [ -z "$sources" ]; then
    complain "$game/ has no rules library (a pastime_library named *_rules in $game/CMakeLists.txt)"
    continue
  fi
  declare -A seen=()
  pending=()
  for source in $sources; do
    pending+=("$game/$source")
    [ -f "$game/${source%.cpp}.h" ] && pending+=("$game/${source%.cpp}.h")
  done
  while [ ${#pending[@]} -gt 0 ]; do
    file=${pending[0]}
    pending=("${pending[@]:1}")
    [ -n "${seen[$file]+set}" ] && continue
    seen[$file]=1
    while IFS=: read -r line target; do
      if [[ $target != "$game"/* ]]; then
        complain "$file:$line includes $target: $game's rules include only their own game and the standard library"
      elif [ -f "$target" ]; then
        pending+=("$target")
      fi
    done < <(grep -noE '^#include "[^"]+"' "$file" | sed -E 's|^([0-9]+):#include "([^"]+)"$|\1:\2|')
  done
  unset seen
done
exit $bad
