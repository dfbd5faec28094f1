#!/usr/bin/env bash
# SIGTERM, SIGINT or SIGHUP (the terminal closed) ends every kind of run promptly, with its own exit
# code and a line saying so, and leaves no half-written settings file: a scripted run (a long wait), a
# monkey run, a run of a set number of frames, a window still drawing and a window in a real X display
# left alone past its decorations' rest, its main thread asleep in the event queue.
# A second signal does not change what the first one asked.
# Usage: stop_signal.sh BINARY WORK_DIR
set -u
binary=$1; work=$2
rm -rf "$work"; mkdir -p "$work"
printf 'wait 500\n' > "$work/long.script"
status=0

# A private X display (Xvfb picks a free number), for the window that truly sleeps. The X libraries'
# own leaks (D-Bus) are not ours, also when ctest runs without its preset.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp}
command -v Xvfb > /dev/null || { echo "Xvfb is missing (scripts/setup installs it)"; exit 1; }
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
display=":$(head -n1 "$work/display")"

# CPU ticks the process's main thread has used.
main_thread_ticks() { awk '{ print $14 + $15 }' "/proc/$1/task/$1/stat" 2>/dev/null; }
# Waits (at most 90 s) until the main thread has used no CPU for 2 s: asleep in the event queue.
wait_until_asleep() {
  local last now
  last=$(main_thread_ticks "$1")
  for _ in $(seq 45); do
    sleep 2
    now=$(main_thread_ticks "$1")
    [ "$now" = "$last" ] && return 0
    last=$now
  done
  return 1
}
for signal in TERM INT HUP; do
  for mode in script monkey frames window asleep; do
    case $mode in
      script) args=(--headless --script "$work/long.script") ;;
      monkey) args=(--headless --monkey 100000000 --seed 1) ;;
      frames) args=(--headless --frames 100000000) ;;
      window|asleep) args=(--window 540x960) ;;
    esac
    if [ $mode = asleep ]; then
      SDL_VIDEODRIVER=x11 DISPLAY=$display "$binary" --data-dir "$work/data" "${args[@]}" > "$work/out" 2> "$work/err" &
      pid=$!
      if ! wait_until_asleep $pid; then
        echo "the window left alone never went to sleep"; kill -KILL $pid; status=1; continue
      fi
    else
      "$binary" --data-dir "$work/data" "${args[@]}" > "$work/out" 2> "$work/err" &
      pid=$!
      sleep 2
    fi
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
# SIGINT then SIGTERM at once: the run stops as SIGINT asked.
"$binary" --data-dir "$work/data" --window 540x960 > "$work/out" 2> "$work/err" &
pid=$!
sleep 2
kill -INT $pid; kill -TERM $pid
for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
if kill -0 $pid 2>/dev/null; then
  echo "window still running 5 s after SIGINT and SIGTERM"; kill -KILL $pid; status=1
else
  wait $pid; code=$?
  if [ $code -ne 130 ] || ! grep -q "pastime: stopped by SIGINT" "$work/err"; then
    echo "after SIGINT then SIGTERM: exit $code (wanted 130)"; cat "$work/err"; status=1
  else
    echo "window stopped by SIGINT, then SIGTERM"
  fi
fi
exit $status
