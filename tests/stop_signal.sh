#!/usr/bin/env bash
# A signal ends a scripted run (a long wait) or a monkey run promptly, with its own exit code.
# Usage: stop_signal.sh BINARY WORK_DIR
set -u
binary=$1; work=$2
rm -rf "$work"; mkdir -p "$work"
printf 'wait 500\n' > "$work/long.script"
status=0
for signal in TERM INT; do
  for mode in script monkey; do
    if [ $mode = script ]; then args=(--script "$work/long.script"); else args=(--monkey 100000000 --seed 1); fi
    "$binary" --headless --data-dir "$work/data" "${args[@]}" > "$work/out" 2> "$work/err" &
    pid=$!
    sleep 2
    kill -s $signal $pid
    for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
    if kill -0 $pid 2>/dev/null; then
      echo "$mode still running 5 s after SIG$signal"; kill -KILL $pid; status=1; continue
    fi
    wait $pid; code=$?
    expected=$((128 + $(kill -l $signal)))
    if [ $code -ne $expected ] || ! grep -q "pastime: stopped by SIG$signal" "$work/err"; then
      echo "$mode after SIG$signal: exit $code (wanted $expected)"; cat "$work/err"; status=1
    else
      echo "$mode stopped by SIG$signal"
    fi
  done
done
exit $status
