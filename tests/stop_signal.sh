#!/usr/bin/env bash
# SIGTERM, SIGINT or SIGHUP (the terminal closed) ends every kind of run promptly, with its own exit code and a line saying so: a scripted
# run (a long wait), a monkey run, a run of a set number of frames and a window left alone (asleep in
# the event queue).
# Usage: stop_signal.sh BINARY WORK_DIR
set -u
binary=$1; work=$2
rm -rf "$work"; mkdir -p "$work"
printf 'wait 500\n' > "$work/long.script"
status=0
for signal in TERM INT HUP; do
  for mode in script monkey frames window; do
    case $mode in
      script) args=(--headless --script "$work/long.script") ;;
      monkey) args=(--headless --monkey 100000000 --seed 1) ;;
      frames) args=(--headless --frames 100000000) ;;
      window) args=(--window 540x960) ;;
    esac
    "$binary" --data-dir "$work/data" "${args[@]}" > "$work/out" 2> "$work/err" &
    pid=$!
    sleep 2
    kill -s $signal $pid
    for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
    if kill -0 $pid 2>/dev/null; then
      echo "$mode still running 5 s after SIG$signal"; kill -KILL $pid; status=1; continue
    fi
    wait $pid; code=$?
    expected=$((128 + $(kill -l $signal)))
    if [ -e "$work/data/settings.json.tmp" ]; then
      echo "$mode after SIG$signal left a half-written settings file"; status=1
    elif [ $code -ne $expected ] || ! grep -q "pastime: stopped by SIG$signal" "$work/err"; then
      echo "$mode after SIG$signal: exit $code (wanted $expected)"; cat "$work/err"; status=1
    else
      echo "$mode stopped by SIG$signal"
    fi
  done
done
exit $status
