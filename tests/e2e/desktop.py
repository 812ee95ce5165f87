"""Drives Windows programs under Wine on the tests' X server, as a person would.

The environment comes from the ctest fixtures: WINEPREFIX names the Wine
prefix and the first word of the file ONDREL_DISPLAY_FILE is the X display
(without that file, DISPLAY).
Input goes through xdotool, screenshots through ImageMagick's import, window
geometry through xwininfo. Without a window manager, keys go to the window
under the pointer, so key() can move the pointer there first.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
WINE_RUN = os.path.join(HERE, "..", "..", "scripts", "wine-run")


def display():
    """The test server's display, or DISPLAY itself outside the test fixtures."""
    if "ONDREL_DISPLAY_FILE" not in os.environ:
        return os.environ["DISPLAY"]
    with open(os.environ["ONDREL_DISPLAY_FILE"]) as state:
        return state.read().split()[0]


def x_environment(extra=None):
    env = dict(os.environ)
    env["DISPLAY"] = display()
    if extra:
        env.update(extra)
    return env


def x_run(*command, check=True):
    """Runs an X client on the test display and returns its standard output."""
    result = subprocess.run(list(command), env=x_environment(), stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True, timeout=60)
    if check and result.returncode != 0:
        raise RuntimeError("%s failed (%d): %s" % (" ".join(command), result.returncode,
                                                   result.stderr.strip()))
    return result.stdout


def wait_for(predicate, timeout, interval=0.05):
    """Polls predicate until it returns a true value (returned) or timeout passes (None)."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() >= deadline:
            return None
        time.sleep(interval)


# --- programs -----------------------------------------------------------

class Program:
    """A Windows program started under Wine; stop() (or leaving a with block) ends it."""

    def __init__(self, exe, args=(), cwd=None, wine_debug=None, stderr_path=None):
        extra = {"WINEDEBUG": wine_debug} if wine_debug else None
        self._stderr = open(stderr_path, "w") if stderr_path else subprocess.DEVNULL
        self.process = subprocess.Popen(
            [WINE_RUN, exe] + list(args), cwd=cwd or os.path.dirname(os.path.abspath(exe)),
            env=x_environment(extra), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=self._stderr, start_new_session=True)
        self.pid = self.process.pid

    def running(self):
        return self.process.poll() is None

    def wait(self, timeout):
        """The exit status, or None when the program still runs after timeout seconds."""
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            return None

    def stop(self):
        if self.running():
            try:
                os.killpg(self.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            self.process.wait(timeout=10)
        if self._stderr is not subprocess.DEVNULL:
            self._stderr.close()
            self._stderr = subprocess.DEVNULL

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()
        return False


class ProgramFolder:
    """A temporary program folder: copies of program files and files of the test's own."""

    def __init__(self, programs=(), files=None):
        self.path = tempfile.mkdtemp(prefix="ondrel-e2e-")
        for program in programs:
            shutil.copy(program, self.path)
        for name, content in (files or {}).items():
            self.write(name, content)

    def file(self, name):
        return os.path.join(self.path, name)

    def write(self, name, content):
        with open(self.file(name), "wb") as out:
            out.write(content)

    def names(self):
        return sorted(os.listdir(self.path))

    def remove(self):
        shutil.rmtree(self.path, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.remove()
        return False


# --- windows ------------------------------------------------------------

def find_windows(name=None, pid=None, only_visible=True):
    """X window ids whose name matches the regular expression name and/or whose
    owner is the process pid."""
    command = ["xdotool", "search"]
    if only_visible:
        command.append("--onlyvisible")
    if pid is not None:
        command += ["--pid", str(pid)]
    if name is not None:
        command += ["--name", name]
    elif pid is None:
        command += ["--name", "."]
    output = x_run(*command, check=False)
    return [int(line) for line in output.split()]


def wait_for_window(name=None, pid=None, timeout=60):
    found = wait_for(lambda: find_windows(name=name, pid=pid), timeout, interval=0.1)
    if not found:
        raise AssertionError("no window %r (pid %s) within %d s" % (name, pid, timeout))
    return found[0]


def geometry(window):
    """(left, top, width, height) of a window on the screen, in pixels."""
    info = x_run("xwininfo", "-id", str(window))
    values = {}
    for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
        values[key] = int(re.search(r"%s:\s+(-?\d+)" % key, info).group(1))
    return (values["Absolute upper-left X"], values["Absolute upper-left Y"],
            values["Width"], values["Height"])


def _root_windows(prop):
    """The windows that a WINDOW property of the root window lists."""
    output = x_run("xprop", "-root", prop, check=False)
    return [int(value, 16) for value in re.findall(r"0x[0-9a-f]+", output.split(":", 1)[-1])]


def active_window():
    """The window that the window manager reports as active, or None."""
    windows = _root_windows("_NET_ACTIVE_WINDOW")
    return windows[0] if windows and windows[0] else None


def input_focus():
    """The X window that has the keyboard focus (keys go there), or None."""
    output = x_run("xdotool", "getwindowfocus", "-f", check=False).strip()
    return int(output) if output.isdigit() else None


def stacking_order():
    """The window manager's windows from bottom to top."""
    return _root_windows("_NET_CLIENT_LIST_STACKING")


def window_states(window):
    """The names in the window's _NET_WM_STATE (what it asks of the window manager)."""
    output = x_run("xprop", "-id", str(window), "_NET_WM_STATE", check=False)
    return set(re.findall(r"_NET_WM_STATE_\w+", output.split("=", 1)[-1])) if "=" in output else set()


def screen_size():
    """The display's size as XRandR reports it now: (width, height)."""
    match = re.search(r"current (\d+) x (\d+)", x_run("xrandr", "--current"))
    return int(match.group(1)), int(match.group(2))


# --- screenshots --------------------------------------------------------

class Image:
    """An RGB screenshot: pixel(x, y) gives (r, g, b)."""

    def __init__(self, width, height, rgb, left=0, top=0):
        self.width, self.height, self.rgb = width, height, rgb
        self.left, self.top = left, top  # where the image stands on the screen

    def pixel(self, x, y):
        offset = 3 * (y * self.width + x)
        return tuple(self.rgb[offset:offset + 3])

    def region(self, left, top, width, height):
        """The pixels of a rectangle, row by row, as (r, g, b) tuples."""
        return [self.pixel(x, y) for y in range(top, top + height)
                for x in range(left, left + width)]

    def colours(self, left, top, width, height):
        """The set of colours in a rectangle."""
        colours = set()
        rgb = self.rgb
        for y in range(top, top + height):
            start = 3 * (y * self.width + left)
            row = rgb[start:start + 3 * width]
            colours.update(zip(row[0::3], row[1::3], row[2::3]))
        return colours

    def rows_bytes(self, left, top, width, height):
        """The raw bytes of a rectangle, for comparing two screenshots."""
        return b"".join(self.rgb[3 * (y * self.width + left):3 * (y * self.width + left + width)]
                        for y in range(top, top + height))


def parse_ppm(data):
    match = re.match(rb"P6\s+(?:#[^\n]*\s+)*(\d+)\s+(\d+)\s+(\d+)\s", data)
    if not match or match.group(3) != b"255":
        raise ValueError("not an 8-bit binary PPM")
    width, height = int(match.group(1)), int(match.group(2))
    rgb = data[match.end():match.end() + 3 * width * height]
    return Image(width, height, rgb)


def screenshot(crop=None):
    """The whole screen, or crop = (left, top, width, height) of it."""
    command = ["import", "-window", "root"]
    if crop:
        command += ["-crop", "%dx%d+%d+%d" % (crop[2], crop[3], crop[0], crop[1]), "+repage"]
    command += ["-depth", "8", "ppm:-"]
    result = subprocess.run(command, env=x_environment(), stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, timeout=60, check=True)
    image = parse_ppm(result.stdout)
    if crop:
        image.left, image.top = crop[0], crop[1]
    return image


# --- input --------------------------------------------------------------

def move_pointer(x, y):
    # --sync waits for the pointer to arrive, and forever when it is there already.
    if pointer() != (x, y):
        x_run("xdotool", "mousemove", "--sync", str(x), str(y))


def pointer():
    output = x_run("xdotool", "getmouselocation", "--shell")
    values = dict(line.split("=", 1) for line in output.split())
    return int(values["X"]), int(values["Y"])


def click(x, y, button=1):
    move_pointer(x, y)
    x_run("xdotool", "click", str(button))


def press(x, y, button=1):
    move_pointer(x, y)
    x_run("xdotool", "mousedown", str(button))


def release(button=1):
    x_run("xdotool", "mouseup", str(button))


def drag(start, end, button=1, steps=10, pause=0.03):
    """Presses at start, moves to end in steps, releases there."""
    press(start[0], start[1], button)
    for step in range(1, steps + 1):
        time.sleep(pause)
        move_pointer(start[0] + (end[0] - start[0]) * step // steps,
                     start[1] + (end[1] - start[1]) * step // steps)
    time.sleep(pause)
    release(button)


def key(keys, at=None):
    """Types a key combination such as "Escape" or "shift+Escape", with the
    pointer first moved to at = (x, y) when given."""
    if at:
        move_pointer(*at)
        time.sleep(0.1)
    x_run("xdotool", "key", keys)


# --- checks -------------------------------------------------------------

class Checks:
    """Collects failed expectations so that one run reports all of them."""

    def __init__(self):
        self.failures = []

    def expect(self, condition, message):
        if not condition:
            self.failures.append(message)
            print("FAILED: " + message, flush=True)
        return condition

    def finish(self):
        if self.failures:
            raise SystemExit("%d check(s) failed" % len(self.failures))
        print("all checks passed", flush=True)


def run_case_from_command_line(namespace):
    """The command line of a test script, CASE PATH: runs the function
    case_<CASE> of the script's namespace with the absolute PATH and a Checks,
    and ends with their verdict."""
    cases = {name[len("case_"):]: function for name, function in namespace.items()
             if name.startswith("case_")}
    case, path = sys.argv[1], os.path.abspath(sys.argv[2])
    checks = Checks()
    cases[case](path, checks)
    checks.finish()


# --- the Windows-side helper ------------------------------------------------

def window_helper(command, title):
    """Runs tests/e2e/window_helper.exe (its path in ONDREL_WINDOW_HELPER) in the
    Wine session: "close" asks the window titled title to close, "texts"
    lists its child windows' texts. Returns (exit status, output lines)."""
    result = subprocess.run([WINE_RUN, os.environ["ONDREL_WINDOW_HELPER"], command, title],
                            env=x_environment(), stdin=subprocess.DEVNULL,
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=60)
    lines = result.stdout.decode("latin-1").replace("\r", "").splitlines()
    return result.returncode, lines
