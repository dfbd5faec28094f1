"""The X display the window benchmarks run in: $DISPLAY, or a private Xvfb when there is none."""
import os
import shutil
import subprocess
import sys
import time


def open_display(number):
    """The environment to run the game in (SDL's video driver left to choose), and the Xvfb started
    for it, if any, to terminate at the end."""
    env = dict(os.environ)
    xvfb = None
    if not env.get("DISPLAY"):
        if not shutil.which("Xvfb"):
            sys.exit("no $DISPLAY and no Xvfb (apt-get install xvfb)")
        xvfb = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1.0)
        env["DISPLAY"] = f":{number}"
    env.pop("SDL_VIDEODRIVER", None)
    return env, xvfb
