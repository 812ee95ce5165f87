#!/usr/bin/env python3
"""The programs under a real window manager, with Wine's default managed
windows, as on a user's desktop, driven as a person would.

    window_manager_test.py CASE PATH

PATH is a deliverable folder (build/win32/deliverables/<name>), or for
margin_drag the effect window's test program. The window manager gives the
keyboard focus here, not the pointer's place: a key goes to the active window
wherever the pointer stands.
"""

import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
import desktop  # noqa: E402
import effect_window_test  # noqa: E402
import options_window_test as options  # noqa: E402

OTHER_TITLE = "Another client"


def expect_active(checks, window, what):
    """The window manager makes the window active and gives it the keyboard
    focus when it appears. Both count: a window manager may leave a closed
    window's id as the active one, and X reuses ids."""
    def active():
        return desktop.active_window() == window and desktop.input_focus() == window

    return checks.expect(desktop.wait_for(active, 10.0, interval=0.1),
                         "%s (%s) is not active: the active window is %s, the focus %s"
                         % (what, window, desktop.active_window(), desktop.input_focus()))


def expect_program_end(checks, run, what):
    status = run.program.wait(10)
    checks.expect(status == 0, "%s: the program %s" % (
        what, "still runs" if status is None else "ended with status %s" % status))


def case_escape_after_begin(folder, checks):
    """Begin, then Escape with the pointer left where Begin was: the effect
    window is active when it appears, and Escape ends the program."""
    with options.options_window(folder) as run:
        run.begin()
        expect_active(checks, options.effect_window(run), "the effect window")
        desktop.key("Escape")
        expect_program_end(checks, run, "Escape")


def case_full_screen_escape(folder, checks):
    """Full screen on the mode-switching server: Escape ends the run and the
    display is back at 1024x768."""
    frame = options.frame_size(os.path.basename(os.path.normpath(folder)))
    try:
        with options.options_window(folder) as run:
            run.click_control("chkFullscreen")
            checks.expect(options.mark_pixel(run.shot(), "chkFullscreen") == options.BLACK,
                          "Fullscreen not ticked")
            run.begin()
            switched = desktop.wait_for(lambda: desktop.screen_size() == frame, 60, interval=0.2)
            checks.expect(switched, "the display did not switch to %dx%d" % frame)
            expect_active(checks, options.effect_window(run), "the full-screen effect window")
            desktop.key("Escape")
            expect_program_end(checks, run, "Escape in full screen")
            restored = desktop.wait_for(lambda: desktop.screen_size() == (1024, 768), 10, interval=0.2)
            checks.expect(restored, "the display is %dx%d after Escape" % desktop.screen_size())
    finally:
        desktop.x_run("xrandr", "-s", "1024x768", check=False)


class OtherClient:
    """Another X client's window beside the program (xmessage), given the
    focus by a click on its text."""

    def __init__(self, left, top):
        self.process = subprocess.Popen(
            ["xmessage", "-title", OTHER_TITLE, "-geometry", "+%d+%d" % (left, top),
             "Another program's window"],
            env=desktop.x_environment(), stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.window = desktop.wait_for_window(name="^%s$" % OTHER_TITLE, timeout=30)

    def focus(self, checks):
        left, top, _, _ = desktop.geometry(self.window)
        desktop.click(left + 8, top + 8)
        return expect_active(checks, self.window, "the other client's window")

    def is_open(self):
        return (self.process.poll() is None and
                desktop.find_windows(name="^%s$" % OTHER_TITLE) == [self.window])

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait(timeout=10)


def case_close_beside_other_client(folder, checks):
    """Another client's window has the focus before Begin: the effect window
    then comes up above it and active, and Alt+F4 ends the program, not the
    other window."""
    with options.options_window(folder) as run:
        other = OtherClient(420, 320)  # under where the effect window will stand
        try:
            other.focus(checks)
            run.begin()
            window = options.effect_window(run)
            expect_active(checks, window, "the effect window")
            stacking = desktop.stacking_order()
            checks.expect(window in stacking and other.window in stacking and
                          stacking.index(window) > stacking.index(other.window),
                          "the effect window is not above the other window: %s" % stacking)
            desktop.key("alt+F4")
            expect_program_end(checks, run, "Alt+F4")
            checks.expect(other.is_open(), "Alt+F4 closed the other client's window")
        finally:
            other.close()


def case_placed_off_taskbar(folder, checks):
    """Neither window asks for a taskbar entry; the window manager leaves the
    effect window at its size, centred."""
    with options.options_window(folder) as run:
        checks.expect("_NET_WM_STATE_SKIP_TASKBAR" in desktop.window_states(run.window),
                      "the options window has a taskbar entry: %s" % desktop.window_states(run.window))
        run.begin()
        window = options.effect_window(run)
        skips = desktop.wait_for(
            lambda: "_NET_WM_STATE_SKIP_TASKBAR" in desktop.window_states(window), 5.0)
        checks.expect(skips, "the effect window has a taskbar entry: %s" % desktop.window_states(window))
        frame = options.frame_size(run.name)
        left, top, width, height = desktop.geometry(window)
        checks.expect((width, height) == (frame[0] + 50, frame[1] + 50),
                      "the effect window measures %dx%d" % (width, height))
        screen_width, screen_height = desktop.screen_size()
        checks.expect((left, top) == ((screen_width - width) // 2, (screen_height - height) // 2),
                      "the effect window stands at %d,%d, not centred" % (left, top))
        desktop.click(left + width // 2, top + height // 2)
        expect_program_end(checks, run, "a click on the picture")


def case_margin_drag(program, checks):
    """A drag on the margin (press, move, release) moves the window by the
    mouse's travel, through the window manager's move."""
    with effect_window_test.Run(program, 0) as run:
        window = run.window()
        left, top, _, _ = desktop.geometry(window)
        desktop.drag((left + 10, top + 10), (left + 110, top + 70))
        target = (left + 100, top + 60)
        moved = desktop.wait_for(lambda: desktop.geometry(window)[:2] == target, 5.0)
        checks.expect(moved, "the margin drag left the window at %s, not %s"
                      % (desktop.geometry(window)[:2], target))
        checks.expect(run.program.running(), "the drag ended the program")
        desktop.key("Escape")
        expect_program_end(checks, run, "Escape after the drag")


if __name__ == "__main__":
    desktop.run_case_from_command_line(globals())
