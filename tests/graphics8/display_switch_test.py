#!/usr/bin/env python3
"""ChangeScreenResolution on a display whose mode really switches: the dummy
Xorg server starts at 1024x768 and offers 640x480 and 320x200. Each switch is
seen by the system (GetSystemMetrics, answered by the probe) and by the X
server (xrandr). A size the display does not offer changes nothing and
reports nothing. The display is always left at 1024x768."""
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
WINE_RUN = os.path.join(HERE, "..", "..", "scripts", "wine-run")
START = (1024, 768)


def display():
    with open(os.environ["ONDREL_DISPLAY_FILE"]) as f:
        return f.read().split()[0]


def xrandr_size():
    out = subprocess.run(["xrandr", "--display", display()], capture_output=True, text=True,
                         check=True, timeout=30).stdout
    match = re.search(r"current (\d+) x (\d+)", out)
    return int(match.group(1)), int(match.group(2))


class Probe:
    """The Windows probe program: sends it sizes, reads the screen size back."""

    def __init__(self, program):
        self.process = subprocess.Popen([WINE_RUN, program], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True)
        self.at_start = self._answer()

    def switch(self, size):
        self.process.stdin.write("%d %d\n" % size)
        self.process.stdin.flush()
        return self._answer()

    def _answer(self):
        line = self.process.stdout.readline()
        if not line:
            raise AssertionError("the probe ended without answering")
        width, height = line.split()
        return int(width), int(height)

    def close(self):
        try:
            self.process.stdin.close()
            status = self.process.wait(timeout=30)
        except Exception:
            self.process.kill()
            self.process.wait()
            raise
        assert status == 0, "the probe ended with status %d" % status


def check(expected, seen, label):
    assert seen == expected, f"{label}: the system reports {seen}, expected {expected}"
    shown = xrandr_size()
    assert shown == expected, f"{label}: xrandr shows {shown}, expected {expected}"


def main(program):
    probe = Probe(program)
    try:
        check(START, probe.at_start, "at start")
        for target in [(640, 480), (320, 200)]:
            check(target, probe.switch(target), f"switch to {target}")
            check(START, probe.switch(START), f"back from {target}")
        # Not offered: the request fails inside the system, silently.
        check(START, probe.switch((333, 222)), "a size the display does not offer")
        probe.close()
    except AssertionError as failure:
        print("FAIL:", failure)
        return 1
    finally:
        # Later tests on this server start from 1024x768, whatever happened here.
        if probe.process.poll() is None:
            try:
                probe.switch(START)
            finally:
                probe.process.kill()
                probe.process.wait()
        if xrandr_size() != START:
            subprocess.run(["xrandr", "--display", display(), "-s", "%dx%d" % START], timeout=30)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
