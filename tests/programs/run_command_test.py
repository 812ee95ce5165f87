#!/usr/bin/env python3
"""The run command's answers before it builds anything, and the fonts that
wine-prefix prepare gives a prefix made before they were added.

    run_command_test.py

A stand-in cmake first on PATH fails loudly, so that a run command that
goes on to build is caught rather than building inside the test run.
"""

import os
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
RUN = os.path.join(ROOT, "scripts", "run")
WINE_PREFIX = os.path.join(ROOT, "scripts", "wine-prefix")
WINE_FONTS = "/usr/share/wine/fonts"


def silent_display():
    """A display number with no X server: no lock file, no socket."""
    for n in range(300, 400):
        if not os.path.exists("/tmp/.X%d-lock" % n) and \
                not os.path.exists("/tmp/.X11-unix/X%d" % n):
            return ":%d" % n
    raise SystemExit("no unused display number")


def run_command(args, display, stand_ins):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "ONDREL_DISPLAY_FILE")}
    env["PATH"] = stand_ins + os.pathsep + env["PATH"]
    if display is not None:
        env["DISPLAY"] = display
    return subprocess.run([RUN] + args, env=env, stdin=subprocess.DEVNULL,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=120)


def check_run_command(failures):
    silent = silent_display()
    cases = [
        # args, DISPLAY, expected exit status, what standard error says
        ([], None, 1, "DISPLAY is not set"),
        ([], silent, 1, "cannot open display %s" % silent),
        (["ondrel320a"], silent, 1, "cannot open display %s" % silent),
        (["ondrel999"], silent, 2, "usage:"),
    ]
    with tempfile.TemporaryDirectory(prefix="ondrel-run-") as stand_ins:
        cmake = os.path.join(stand_ins, "cmake")
        with open(cmake, "w") as script:
            script.write("#!/bin/sh\necho 'the run command called cmake' >&2\nexit 99\n")
        os.chmod(cmake, 0o755)
        for args, display, status, message in cases:
            what = "run %s with DISPLAY %s" % (" ".join(args) or "(default)", display)
            result = run_command(args, display, stand_ins)
            if result.returncode != status:
                failures.append("%s: exit status %d, expected %d (%s)"
                                % (what, result.returncode, status, result.stderr.strip()))
            if message not in result.stderr:
                failures.append("%s: standard error %r does not say %r"
                                % (what, result.stderr.strip(), message))
            if result.stdout or "cmake" in result.stderr:
                failures.append("%s went on to a stage: %r %r"
                                % (what, result.stdout.strip(), result.stderr.strip()))


def check_prepare_adds_fonts(failures):
    """An existing prefix without the fonts gets them, and keeps its own files."""
    fonts = sorted(os.listdir(WINE_FONTS))
    with tempfile.TemporaryDirectory(prefix="ondrel-prefix-") as prefix:
        folder = os.path.join(prefix, "drive_c", "windows", "Fonts")
        os.makedirs(folder)
        open(os.path.join(prefix, "system.reg"), "w").close()
        with open(os.path.join(folder, fonts[0]), "wb") as own:
            own.write(b"the prefix's own")
        env = dict(os.environ, WINEPREFIX=prefix)
        env.pop("ONDREL_DISPLAY_FILE", None)
        result = subprocess.run([WINE_PREFIX, "prepare"], env=env, stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, text=True, timeout=60)
        if result.returncode != 0 or result.stdout:
            failures.append("prepare on an existing prefix: status %d, said %r"
                            % (result.returncode, result.stdout.strip()))
        missing = sorted(set(fonts) - set(os.listdir(folder)))
        if missing:
            failures.append("prepare left out the fonts %s" % missing)
        with open(os.path.join(folder, fonts[0]), "rb") as own:
            if own.read() != b"the prefix's own":
                failures.append("prepare replaced a font file the prefix had")


def main():
    failures = []
    check_run_command(failures)
    check_prepare_adds_fonts(failures)
    for failure in failures:
        print("FAILED: " + failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
