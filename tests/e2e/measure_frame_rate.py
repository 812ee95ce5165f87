#!/usr/bin/env python3
"""Measures the effect window's frame rate under Wine (a measurement, not a test).

    measure_frame_rate.py PROGRAM [SECONDS]

with WINEPREFIX naming a Wine prefix and the X display in DISPLAY (or in the
file ONDREL_DISPLAY_FILE, as for the end-to-end tests).
Two counts over the same run of PROGRAM (an effect-window test program):

- frames handed to the picture: Wine's own trace of SetBitmapBits calls with
  the frame's byte count, from their timestamps;
- frames seen on screen: a strip of the picture captured as fast as the
  screen grabber goes, counting captures that differ from the one before (a
  lower bound when the grabber is slower than the frames).
"""

import os
import re
import subprocess
import sys
import tempfile
import time

import desktop


def main():
    program = os.path.abspath(sys.argv[1])
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 4.0
    width, height = (640, 480) if program.endswith("_640.exe") else (320, 200)
    trace = tempfile.NamedTemporaryFile(prefix="ondrel-trace-", suffix=".txt", delete=False).name
    palette = bytes(b for i in range(256) for b in ((7 * i) % 256, 255 - i, i, 0))
    with desktop.ProgramFolder([program], {"Test.pal": palette}) as folder:
        exe = os.path.join(folder.path, os.path.basename(program))
        with desktop.Program(exe, ["0", "Test.pal"], wine_debug="+timestamp,+bitmap",
                             stderr_path=trace) as run:
            window = desktop.wait_for_window(name="^Form1$", pid=run.pid, timeout=90)
            left, top, _, _ = desktop.geometry(window)
            time.sleep(1.0)
            snaps = max(1, int(seconds * 40))
            strip = "%dx8+%d+%d" % (width - 2, left + 26, top + 26 + height // 2)
            started = time.monotonic()
            grabbed = subprocess.run(
                ["import", "-window", "root", "-crop", strip, "+repage", "-snaps", str(snaps),
                 "-depth", "8", os.path.join(folder.path, "snap-%03d.ppm")],
                env=desktop.x_environment(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            elapsed = time.monotonic() - started
            run.stop()
        shots = sorted(name for name in folder.names() if name.startswith("snap-"))
        images = [open(folder.file(name), "rb").read() for name in shots]
    changes = sum(1 for before, after in zip(images, images[1:]) if before != after)

    pattern = re.compile(r"^(\d+\.\d+):.*SetBitmapBits \(\w+, %d," % (width * height))
    stamps = []
    with open(trace, errors="replace") as lines:
        for line in lines:
            match = pattern.match(line)
            if match:
                stamps.append(float(match.group(1)))
    os.unlink(trace)
    steady = stamps[len(stamps) // 4:]  # after start-up
    if len(steady) > 1:
        rate = (len(steady) - 1) / (steady[-1] - steady[0])
        print("frames handed to the picture: %.1f per second (%d frames over %.2f s)"
              % (rate, len(steady), steady[-1] - steady[0]))
    print("frames seen on screen: at least %.1f per second (%d changes in %d captures over %.2f s,"
          " grabber status %d)" % (changes / elapsed, changes, len(images), elapsed, grabbed.returncode))


if __name__ == "__main__":
    main()
