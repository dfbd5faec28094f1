#!/usr/bin/env python3
"""Time from launch to the first presented frame of the menu, in a window, for each renderer.

    bench/startup_window.py [BINARY] [RUNS]

Runs the game in the X display of $DISPLAY (or in a private Xvfb when there is none) RUNS times
per renderer choice and prints the median and the range. The game reports, on the steady clock
this process shares, when its first frame was presented (PASTIME_STARTUP_REPORT)."""
import re
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from window_display import open_display

binary = sys.argv[1] if len(sys.argv) > 1 else "build/release/app/pastime"
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
env, xvfb = open_display(97)
env["PASTIME_STARTUP_REPORT"] = "1"

choices = [("the app's choice", None), ("software renderer", "software"), ("accelerated (opengl)", "opengl")]
data = tempfile.mkdtemp(prefix="pastime-startup-")
try:
    for label, driver in choices:
        run_env = dict(env)
        run_env.pop("SDL_RENDER_DRIVER", None)
        if driver:
            run_env["SDL_RENDER_DRIVER"] = driver
        times, cpu = [], []
        for _ in range(runs + 1):
            before = resource.getrusage(resource.RUSAGE_CHILDREN)
            start = time.clock_gettime(time.CLOCK_MONOTONIC) * 1000.0
            done = subprocess.run([binary, "--frames", "2", "--ads=none", "--data-dir", data, "--seed", "1"],
                                  env=run_env, capture_output=True, text=True, timeout=60)
            found = re.search(r"first frame presented at steady clock ([0-9.]+) ms", done.stderr)
            if not found:
                sys.exit(f"{label}: no first-frame report:\n{done.stderr}")
            if driver and f"Drawing with SDL's {driver} renderer, as SDL_RENDER_DRIVER asks" not in done.stderr:
                sys.exit(f"{label}: the game drew with another renderer:\n{done.stderr}")
            times.append(float(found.group(1)) - start)
            after = resource.getrusage(resource.RUSAGE_CHILDREN)
            cpu.append((after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime) * 1000.0)
        times, cpu = times[1:], cpu[1:]  # the first run warms the file cache
        # CPU time covers the whole run (two frames and shutting down) but hardly moves with the machine's load.
        print(f"{label:24s} median {statistics.median(times):6.1f} ms  (min {min(times):.1f}, max {max(times):.1f}, "
              f"{runs} runs; CPU for the whole run {statistics.median(cpu):.0f} ms)")
finally:
    shutil.rmtree(data, ignore_errors=True)
    if xvfb:
        xvfb.terminate()
