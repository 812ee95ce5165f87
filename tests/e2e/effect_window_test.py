#!/usr/bin/env python3
"""The effect window under Wine, driven as a person would.

    effect_window_test.py CASE PROGRAM

PROGRAM is a test program that shows the effect window at once with the run
settings from its command line ("FULLSCREEN [PALETTE_FILE]"); its file name
ends in _640.exe or _320.exe for the frame size. Each case runs a copy of it
in a temporary program folder with a palette file of the test's own, whose
colours tell the palette indices apart: index i shows (i, 255 - i, 7i mod 256).
"""

import os
import time

import desktop

BACKGROUND = (255, 128, 128)
MARGIN = 25
PALETTE_NAME = "Test.pal"


def palette_colour(index):
    return (index, 255 - index, (7 * index) % 256)


def test_palette():
    entries = bytearray()
    for index in range(256):
        red, green, blue = palette_colour(index)
        entries += bytes([blue, green, red, 0])
    return bytes(entries)


# Frame bytes are sums of two wave-buffer bytes of 1 to 127 each.
FRAME_COLOURS = {palette_colour(index) for index in range(2, 255)}


class Run:
    """One run of the program in a fresh program folder."""

    def __init__(self, program, fullscreen, palette_name=PALETTE_NAME, files=None):
        if files is None:
            files = {PALETTE_NAME: test_palette()}
        self.folder = desktop.ProgramFolder([program], files)
        exe = os.path.join(self.folder.path, os.path.basename(program))
        args = [str(fullscreen)] + ([palette_name] if palette_name is not None else [])
        self.program = desktop.Program(exe, args, cwd=self.folder.path)

    def window(self, timeout=90):
        return desktop.wait_for_window(name="^Form1$", pid=self.program.pid, timeout=timeout)

    def close(self):
        self.program.stop()
        self.folder.remove()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
        return False


def frame_size(program):
    return (640, 480) if program.endswith("_640.exe") else (320, 200)


def drawn_screenshot(rect, ready, timeout=5.0):
    """A screenshot of rect once the window has drawn itself: the window can
    be on the screen a moment before its first paint. ready(shot) tells."""
    shots = []

    def take():
        shots.append(desktop.screenshot(rect))
        return ready(shots[-1])

    desktop.wait_for(take, timeout, interval=0.1)
    return shots[-1]


def margin_drawn(shot):
    return shot.pixel(2, 2) == BACKGROUND


def frame_drawn(x, y):
    return lambda shot: shot.pixel(x, y) in FRAME_COLOURS


def check_windowed_picture(checks, window, frame):
    """Window size and place, margin, border and frame colours; returns the
    window's geometry."""
    width, height = frame
    screen_width, screen_height = desktop.screen_size()
    left, top, outer_width, outer_height = desktop.geometry(window)
    checks.expect((outer_width, outer_height) == (width + 50, height + 50),
                  "window measures %dx%d" % (outer_width, outer_height))
    checks.expect((left, top) == ((screen_width - outer_width) // 2,
                                  (screen_height - outer_height) // 2),
                  "window stands at %d,%d, not centred" % (left, top))

    shot = drawn_screenshot((left, top, outer_width, outer_height),
                            lambda shot: margin_drawn(shot) and frame_drawn(outer_width // 2, outer_height // 2)(shot))
    bands = {
        "top": (0, 0, outer_width, MARGIN),
        "bottom": (0, outer_height - MARGIN, outer_width, MARGIN),
        "left": (0, 0, MARGIN, outer_height),
        "right": (outer_width - MARGIN, 0, MARGIN, outer_height),
    }
    for side, rect in bands.items():
        colours = shot.colours(*rect)
        checks.expect(colours == {BACKGROUND}, "%s margin shows %s" % (side, sorted(colours)[:4]))

    ring = set(shot.region(MARGIN, MARGIN, width, 1) + shot.region(MARGIN, MARGIN + height - 1, width, 1)
               + shot.region(MARGIN, MARGIN, 1, height) + shot.region(MARGIN + width - 1, MARGIN, 1, height))
    checks.expect(len(ring) == 1 and not ring & (FRAME_COLOURS | {BACKGROUND}),
                  "picture border is not one line of its own colour: %s" % sorted(ring)[:4])

    area = (MARGIN + 1, MARGIN + 1, width - 2, height - 2)
    colours = shot.colours(*area)
    strays = colours - FRAME_COLOURS
    checks.expect(not strays, "drawing area shows colours that no frame holds: %s" % sorted(strays)[:4])
    checks.expect(len(colours) > 20, "drawing area shows only %d colours" % len(colours))

    time.sleep(1.0)
    later = desktop.screenshot((left + area[0], top + area[1], area[2], area[3]))
    checks.expect(later.rows_bytes(0, 0, area[2], area[3]) != shot.rows_bytes(*area),
                  "the picture did not change within a second")
    return left, top, outer_width, outer_height


def expect_exit(checks, run, within, what):
    status = run.program.wait(within)
    checks.expect(status is not None, "%s: still running after %.1f s" % (what, within))
    return status


def run_windowed(program, checks, exit_keys):
    """Layout and picture; another key does nothing; exit_keys end it."""
    with Run(program, 0) as run:
        window = run.window()
        left, top, width, height = check_windowed_picture(checks, window, frame_size(program))
        on_margin = (left + 10, top + height // 2)
        desktop.key("a", at=on_margin)
        time.sleep(0.7)
        checks.expect(run.program.running(), "the key 'a' ended the program")
        desktop.key(exit_keys, at=(left + width // 2, top + height // 2))
        expect_exit(checks, run, 1.0, exit_keys)


def case_windowed_640(program, checks):
    run_windowed(program, checks, "shift+Escape")


def case_windowed_320(program, checks):
    run_windowed(program, checks, "Escape")


def case_drag_and_click(program, checks):
    """A drag on the margin moves the window by the mouse's travel; a press on
    the picture moves nothing, and its release there is the click that ends
    the program."""
    with Run(program, 0) as run:
        window = run.window()
        left, top, width, height = desktop.geometry(window)
        desktop.drag((left + 10, top + 10), (left + 110, top + 70))
        moved = desktop.wait_for(lambda: desktop.geometry(window)[:2] == (left + 100, top + 60), 2.0)
        checks.expect(moved, "margin drag left the window at %s, not %s"
                      % (desktop.geometry(window)[:2], (left + 100, top + 60)))
        left, top = desktop.geometry(window)[:2]
        checks.expect(run.program.running(), "the drag ended the program")

        centre = (left + width // 2, top + height // 2)
        desktop.press(*centre)
        desktop.move_pointer(centre[0] + 40, centre[1] + 20)
        time.sleep(0.5)
        checks.expect(desktop.geometry(window)[:2] == (left, top), "a press on the picture moved the window")
        checks.expect(run.program.running(), "a press on the picture ended the program before its release")
        desktop.release()
        expect_exit(checks, run, 1.0, "click on the picture")


def case_close_request(program, checks):
    """Alt+F4, the system's close command, ends the program like Escape."""
    with Run(program, 0) as run:
        left, top, width, height = desktop.geometry(run.window())
        desktop.key("alt+F4", at=(left + width // 2, top + height // 2))
        expect_exit(checks, run, 1.0, "Alt+F4")


def case_missing_palette(program, checks):
    """A palette file that does not exist gives an all-black picture, no error."""
    with Run(program, 0, palette_name="Absent.pal") as run:
        window = run.window()
        left, top, width, height = desktop.geometry(window)
        frame_width, frame_height = frame_size(program)
        # Drawn once the picture's border shows: black alone tells nothing.
        shot = drawn_screenshot((left, top, width, height), lambda shot: margin_drawn(shot) and
                                shot.pixel(MARGIN, MARGIN) not in (BACKGROUND, (0, 0, 0)))
        colours = shot.colours(MARGIN + 1, MARGIN + 1, frame_width - 2, frame_height - 2)
        checks.expect(colours == {(0, 0, 0)}, "picture shows %s, not black" % sorted(colours)[:4])
        checks.expect(not desktop.find_windows(name="^Ondrel$"), "an error report appeared")
        checks.expect(run.program.running(), "the program ended")
        desktop.key("Escape", at=(left + width // 2, top + height // 2))
        expect_exit(checks, run, 1.0, "Escape")


def case_stored_sizes(program, checks):
    """A run setting other than 0 and 1 keeps the stored sizes: a window of
    9,975 x 8,310 twips (665 x 554 pixels) with the picture's rectangle at
    1,080, 840 twips measuring 2,415 x 1,455 (72, 56, 161 x 97 pixels)."""
    with Run(program, 2) as run:
        left, top, width, height = desktop.geometry(run.window())
        checks.expect((width, height) == (665, 554), "window measures %dx%d" % (width, height))
        checks.expect(desktop.screen_size() == (1024, 768), "the display was switched")
        shot = drawn_screenshot((left, top, width, height),
                                lambda shot: margin_drawn(shot) and frame_drawn(100, 100)(shot))
        checks.expect(shot.colours(0, 0, width, 56) == {BACKGROUND}, "the band above the picture is not background")
        checks.expect(shot.colours(72 + 161, 0, width - 72 - 161, height) == {BACKGROUND},
                      "the band right of the picture is not background")
        checks.expect(not shot.colours(73, 57, 159, 95) - FRAME_COLOURS, "the picture shows stray colours")
        desktop.key("Escape", at=(left + 5, top + 5))
        expect_exit(checks, run, 1.0, "Escape")


def expect_error_report(checks, run, says, path, leftovers):
    """The run-time error report shows what failed (says) on which path, and
    the effect window never shows; once dismissed, the program ends with a
    non-zero status and the folder holds only the files in leftovers."""
    box = desktop.wait_for_window(name="^Ondrel$", pid=run.program.pid, timeout=90)
    status, texts = desktop.window_helper("texts", "Ondrel")
    checks.expect("Run-time error: %s failed." % says in texts, "the report says %s" % texts)
    checks.expect(any(text.startswith("Path: ") and text.endswith(path) for text in texts),
                  "the report names no path ending in %r: %s" % (path, texts))
    checks.expect(not desktop.find_windows(name="^Form1$"), "the effect window was shown")
    left, top, width, height = desktop.geometry(box)
    desktop.key("Return", at=(left + width // 2, top + height // 2))
    status = expect_exit(checks, run, 5.0, "error report dismissed")
    checks.expect(status not in (None, 0), "exit status %s after the error report" % status)
    checks.expect(run.folder.names() == sorted(leftovers), "program folder holds %s" % run.folder.names())


def case_palette_is_folder(program, checks):
    """No palette name: the palette path names the program folder itself."""
    with Run(program, 0, palette_name=None, files={}) as run:
        expect_error_report(checks, run, "Open file for reading", os.path.basename(run.folder.path) + "\\",
                            [os.path.basename(program)])


def case_temporary_file_blocked(program, checks):
    """The temporary bitmap file cannot be written: a folder stands at its path."""
    with Run(program, 0) as run:
        os.mkdir(run.folder.file(PALETTE_NAME + ".tmp"))
        expect_error_report(checks, run, "Open file for writing", "\\" + PALETTE_NAME + ".tmp",
                            [os.path.basename(program), PALETTE_NAME, PALETTE_NAME + ".tmp"])


def run_full_screen(program, checks, end):
    """Full screen from 1024x768: the display shows the frame size, the window
    covers it, and the end brings 1024x768 back."""
    frame = frame_size(program)
    checks.expect(desktop.screen_size() == (1024, 768), "display starts at %s" % (desktop.screen_size(),))
    with Run(program, 1) as run:
        window = run.window()
        checks.expect(desktop.screen_size() == frame, "display shows %s in full screen" % (desktop.screen_size(),))
        geometry = desktop.geometry(window)
        checks.expect(geometry == (0, 0) + frame, "window covers %s" % (geometry,))
        shot = drawn_screenshot((0, 0) + frame, frame_drawn(frame[0] // 2, frame[1] // 2))
        checks.expect(BACKGROUND not in shot.colours(0, 0, frame[0], frame[1]), "the background shows")
        end(run, frame)
        expect_exit(checks, run, 2.0, "end of the full-screen run")
        back = desktop.wait_for(lambda: desktop.screen_size() == (1024, 768), 3.0)
        checks.expect(back, "display left at %s" % (desktop.screen_size(),))


def case_full_screen_error(program, checks):
    """The display switches before the palette file is read: an error there
    leaves it at the frame size, as nothing on that path switches it back."""
    frame = frame_size(program)
    try:
        with Run(program, 1, palette_name=None, files={}) as run:
            desktop.wait_for_window(name="^Ondrel$", pid=run.program.pid, timeout=90)
            checks.expect(desktop.screen_size() == frame,
                          "display shows %s during the error report" % (desktop.screen_size(),))
            desktop.window_helper("close", "Ondrel")
            status = expect_exit(checks, run, 5.0, "error report dismissed")
            checks.expect(status not in (None, 0), "exit status %s after the error report" % status)
            checks.expect(desktop.screen_size() == frame, "display switched back after the error")
    finally:
        desktop.x_run("xrandr", "-s", "1024x768", check=False)


def case_full_screen_escape(program, checks):
    run_full_screen(program, checks, lambda run, frame: desktop.key("Escape", at=(frame[0] // 2, frame[1] // 2)))


def case_full_screen_click(program, checks):
    run_full_screen(program, checks, lambda run, frame: desktop.click(frame[0] // 3, frame[1] // 3))


def case_full_screen_close(program, checks):
    """A close request as a window manager sends it (WM_CLOSE) restores the display too."""
    def close(run, frame):
        status, _ = desktop.window_helper("close", "Form1")
        checks.expect(status == 0, "the close helper found no window")
    run_full_screen(program, checks, close)


if __name__ == "__main__":
    desktop.run_case_from_command_line(globals())
