#!/usr/bin/env python3
"""CPU per drawn frame of each scene in a window, for each renderer, and the idle menu's share of a core.

    bench/window_frames.py [BINARY] [RUNS] [--frames-only] [--scenes=menu,0,1,...] [--window=WxH]
                           [--renderers=software,opengl] [--playing]

Runs the game in the X display of $DISPLAY (or in a private Xvfb when there is none). A scene's frame
cost is the CPU of a scripted run that stays 10 s longer in the scene, less that of the same run
without those 10 s, over the 600 frames between them (scripted runs draw every frame). The idle figure
launches the game as a player would, leaves it alone on the menu, and reads its CPU over 10 s once the
menu's decorations have had time to rest (30 s after launch). --playing fills those 10 s with play
(drops, moves, guesses, rolls, steering) instead of waiting on the scene as it opened.
Each renderer is asked for through SDL_RENDER_DRIVER, which the game honours even where GL runs on the
processor; a run the game drew with any other renderer is left out ("-")."""
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from window_display import open_display

flags = [a for a in sys.argv[1:] if a.startswith("--")]
args = [a for a in sys.argv[1:] if not a.startswith("--")]
frames_only = "--frames-only" in flags
playing = "--playing" in flags
window = next((["--window", f.split("=", 1)[1]] for f in flags if f.startswith("--window=")), [])
only = next((f.split("=", 1)[1].split(",") for f in flags if f.startswith("--scenes=")), None)
binary = args[0] if args else "build/release/app/pastime"
runs = int(args[1]) if len(args) > 1 else 3
env, xvfb = open_display(96)

# The menu is up 11 s after launch (its loading bar); each game is one tap on its card.
scenes = [("menu", None), ("four in a row", 0), ("tic-tac-toe", 1), ("code breaking", 2),
          ("paint maze", 3), ("falling ball", 4)]
if only:  # menu, or a card's number
    scenes = [(n, c) for n, c in scenes if ("menu" if c is None else str(c)) in only]
renderers = [("software", "software"), ("opengl", "opengl")]
chosen = next((f.split("=", 1)[1].split(",") for f in flags if f.startswith("--renderers=")), None)
if chosen:
    renderers = [r for r in renderers if r[0] in chosen]
extra_seconds = 10
# About 10 s of play in each game, for --playing.
play = {
    0: ["tap btnPlay", "wait 0.5"] + ["tap Buttons3", "wait 1.6"] * 5 + ["wait 1"],
    1: ["tap btnPlay", "wait 1"] + ["tap Cells0", "wait 1", "tap Cells4", "wait 1", "tap Cells8", "wait 1"] * 3,
    2: ["tap btnUpper0", "tap btnUpper1", "tap btnUpper2", "tap btnUpper3", "tap btnSubmit", "wait 1.9"] * 5,
    3: ["tap TapToPlay", "wait 0.2"] + ["key right", "wait 1.2", "key up", "wait 1.2", "key left", "wait 1.2", "key down", "wait 1.2"] * 2,
    4: ["tap tapToPlayButton"] + ["axis 1 1.2", "axis -1 1.2"] * 4 + ["wait 0.4"],
}
work = tempfile.mkdtemp(prefix="pastime-frames-")


def script_for(card, stay):
    lines = ["wait 11.5"]
    if card is not None:
        lines += [f"tap allGameButtons{card}", "wait 3"]
    if stay:
        lines += play.get(card, [f"wait {extra_seconds}"]) if playing else [f"wait {extra_seconds}"]
    path = os.path.join(work, f"s{card}-{stay}.script")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
    return path


# Runs whose renderer was not the one their column names, by column: the game says which renderer
# draws when SDL_RENDER_DRIVER asks for one.
refused = {}


def drew_with(driver, stderr):
    if f"Drawing with SDL's {driver} renderer, as SDL_RENDER_DRIVER asks" in stderr:
        return True
    line = next((l for l in stderr.splitlines() if "SDL_RENDER_DRIVER asks for" in l), "no report of the renderer")
    refused[driver] = line.strip()
    return False


def cpu_of_run(args, run_env):
    """The run's CPU seconds, and whether it drew with the renderer SDL_RENDER_DRIVER names."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    done = subprocess.run(args, env=run_env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, check=True)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime, drew_with(run_env["SDL_RENDER_DRIVER"], done.stderr)


def frame_ms(card, run_env):
    """None where the build has no such scene (its script fails) or the renderer is not the one asked for."""
    costs = []
    for _ in range(runs):
        try:
            base = ["--data-dir", tempfile.mkdtemp(dir=work), "--seed", "1"] + window
            short, short_right = cpu_of_run([binary, "--script", script_for(card, False)] + base, run_env)
            base = ["--data-dir", tempfile.mkdtemp(dir=work), "--seed", "1"] + window
            long, long_right = cpu_of_run([binary, "--script", script_for(card, True)] + base, run_env)
        except subprocess.CalledProcessError:
            return None
        if not (short_right and long_right):
            return None
        costs.append((long - short) * 1000.0 / (extra_seconds * 60))
    return statistics.median(costs)


def ticks_of(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime, stime


def idle_menu_share(run_env):
    """None where the renderer is not the one SDL_RENDER_DRIVER asks for."""
    log = tempfile.TemporaryFile(mode="w+", dir=work)
    game = subprocess.Popen([binary, "--data-dir", tempfile.mkdtemp(dir=work)] + window, env=run_env,
                            stdout=subprocess.DEVNULL, stderr=log)
    try:
        time.sleep(30)
        hz = os.sysconf("SC_CLK_TCK")
        start, begun = ticks_of(game.pid), time.monotonic()
        time.sleep(10)
        share = (ticks_of(game.pid) - start) / hz / (time.monotonic() - begun) * 100.0
    finally:
        game.terminate()
        game.wait()
    log.seek(0)
    if "SDL_RENDER_DRIVER" in run_env and not drew_with(run_env["SDL_RENDER_DRIVER"], log.read()):
        return None
    return share


try:
    print(f"{binary}: CPU per drawn frame in a window{' of ' + window[1] if window else ''} (ms, median of {runs})")
    print("scene".ljust(16) + "".join(label.rjust(12) for label, _ in renderers))
    for name, card in scenes:
        row = name.ljust(16)
        for _, driver in renderers:
            ms = frame_ms(card, dict(env, SDL_RENDER_DRIVER=driver))
            row += f"{ms:12.2f}" if ms is not None else "-".rjust(12)
        print(row, flush=True)
    for label, driver in [] if frames_only else [("the app's choice", None)] + renderers:
        run_env = dict(env)
        run_env.pop("SDL_RENDER_DRIVER", None)
        if driver:
            run_env["SDL_RENDER_DRIVER"] = driver
        share = idle_menu_share(run_env)
        print(f"idle menu, {label}: " + (f"{share:.1f}% of a core" if share is not None else "-"), flush=True)
    for driver, line in refused.items():
        print(f"- for {driver}: not measured, the game drew with another renderer ({line})")
finally:
    shutil.rmtree(work, ignore_errors=True)
    if xvfb:
        xvfb.terminate()
