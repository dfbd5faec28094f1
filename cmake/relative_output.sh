#!/bin/sh
# Runs a link with its output (-o) named relative to the folder the link runs in. The packed
# assets' loader spells the output's path into the game's script, and the Closure Compiler breaks
# the script's lines by length, so an absolute path would make two checkouts' scripts differ in
# where their lines break even after the path itself is settled.
#   relative_output.sh COMMAND ARGS...
state=
for arg; do
  shift
  if [ "$state" = next ]; then
    arg=$(realpath -m --relative-to=. "$arg")
    state=done
  elif [ "$arg" = -o ] && [ -z "$state" ]; then
    state=next
  fi
  set -- "$@" "$arg"
done
exec "$@"
