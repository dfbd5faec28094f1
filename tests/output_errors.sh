#!/usr/bin/env bash
# What --help, --version and --monkey print, and a screenshot, cannot be lost quietly: into a full device or a pipe whose
# reader has gone, the run says so on standard error and exits 1 (never 0, never killed by SIGPIPE).
# Usage: output_errors.sh BINARY WORK_DIR
set -u
binary=$1; work=$2
rm -rf "$work"; mkdir -p "$work"
status=0
check() {  # NAME CODE: the exit code and the message
  if [ "$2" -ne 1 ] || ! grep -q "pastime: cannot write the output" "$work/err"; then
    echo "$1: exit $2 (wanted 1 and a message)"; cat "$work/err"; status=1
  else
    echo "$1: exit 1 with a message"
  fi
}
for args in "--help" "--version" "--headless --monkey 20 --seed 1"; do
  if [ -w /dev/full ]; then
    "$binary" $args --data-dir "$work/data" > /dev/full 2> "$work/err"
    check "$args into /dev/full" $?
  fi
  # The reader is gone well before the first write.
  ( sleep 0.5; "$binary" $args --data-dir "$work/data" 2> "$work/err"; echo $? > "$work/code" ) | true
  check "$args into a closed pipe" "$(cat "$work/code")"
done
# A screenshot that cannot be written fails the run with the file and the reason, from the flag and
# from a script alike.
if [ -w /dev/full ]; then
  printf 'wait 0.2\nscreenshot /dev/full\nquit\n' > "$work/shot.script"
  for args in "--frames 3 --screenshot /dev/full" "--script $work/shot.script"; do
    "$binary" --headless --data-dir "$work/data" $args > /dev/null 2> "$work/err"
    code=$?
    if [ $code -ne 1 ] || ! grep -q "cannot write /dev/full: No space left on device" "$work/err"; then
      echo "$args: exit $code (wanted 1, the file and the reason)"; cat "$work/err"; status=1
    else
      echo "$args: exit 1 with the file and the reason"
    fi
  done
fi
exit $status
