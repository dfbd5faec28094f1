#!/usr/bin/env bash
# Every include inside platform/ points down its layers: a folder includes its own files and those of
# lower layers only (tests too), so no library reaches up into one built on it. Prints each include
# that runs the wrong way and fails.
#   platform_layers.sh SOURCE_DIR
set -uo pipefail
cd "$1/platform" || exit 2

# Layer of each folder; folders of one layer do not include each other.
declare -A layer=(
  [resources]=0
  [core]=1
  [render]=2 [audio]=2
  [physics]=3 [device]=3 [ui]=3
  [effects]=4 [ads]=4 [runtime]=4
  [testing]=5
)

bad=0
for dir in */; do
  dir=${dir%/}
  if [ -z "${layer[$dir]+set}" ]; then
    echo "platform/$dir has no layer in tests/platform_layers.sh"
    bad=1
    continue
  fi
  while IFS=: read -r file line target; do
    [ "$target" = "$dir" ] && continue
    if [ -z "${layer[$target]+set}" ] || [ "${layer[$target]}" -ge "${layer[$dir]}" ]; then
      echo "platform/$file:$line includes platform/$target/, which is not below $dir/"
      bad=1
    fi
  done < <(grep -rnoE '^#include "platform/[a-z_]+/' "$dir" | sed -E 's|#include "platform/([a-z_]+)/$|\1|')
done
exit $bad
