#!/usr/bin/env python3
"""The programs as delivered, under Wine, driven from their options window as
a person would.

    options_window_test.py CASE DELIVERABLE_FOLDER

DELIVERABLE_FOLDER is build/win32/deliverables/<name>: the program and its
palette files. Each case runs the program from a copy of that folder (or of
the program alone), so that a run's temporary files never touch the build.
"""

import contextlib
import os
import re
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import desktop  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "..", "assets")

TITLE = "Ondrel Demo  [Quiva Sabrook]"
TITLE_PATTERN = "^" + re.escape(TITLE) + "$"
CLIENT_SIZE = (318, 198)
# Rectangles in the options window's client area: left, top, width, height.
FRAME1 = (96, 40, 121, 89)
BEGIN = (96, 136, 121, 25)
OPTION_TOPS = {"optOrange": 16, "optIceBlue": 32, "optOndrel": 48, "chkFullscreen": 64}
LIGHT_CYAN = (128, 255, 255)
OPTION_BACK = (255, 128, 128)
BLACK, WHITE = (0, 0, 0), (255, 255, 255)

CAPTIONS = {
    1: ["Options", "Orange", "Ice Blue", "Ondrel", "Fullscreen"],
    2: ["Options", "Weird Colors", "Ice Blue", "Ondrel Colors", "Fullscreen"],
}


def palette_set(name):
    return 1 if name.endswith("a") else 2


def frame_size(name):
    return (640, 480) if name.startswith("ondrel640") else (320, 200)


def read_background():
    """The background picture's pixels as rows of (r, g, b)."""
    with open(os.path.join(ASSETS, "background.bmp"), "rb") as f:
        data = f.read()
    width = int.from_bytes(data[18:22], "little")
    height = int.from_bytes(data[22:26], "little")
    offset = int.from_bytes(data[10:14], "little")
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in range(height):
        start = offset + (height - 1 - y) * stride
        row = data[start:start + width * 3]
        rows.append([(row[3 * x + 2], row[3 * x + 1], row[3 * x]) for x in range(width)])
    return rows


def palette_colours(file_name):
    """The colours that a frame can show with this palette: entries 2 to 254."""
    with open(os.path.join(ASSETS, file_name), "rb") as f:
        data = f.read()
    return {(data[4 * i + 2], data[4 * i + 1], data[4 * i]) for i in range(2, 255)}


def inside(rect, x, y):
    return rect[0] <= x < rect[0] + rect[2] and rect[1] <= y < rect[1] + rect[3]


class OptionsWindow:
    """A run of a deliverable, seen through its options window."""

    def __init__(self, name, folder, program):
        self.name, self.folder, self.program = name, folder, program
        self.window = desktop.wait_for_window(name=TITLE_PATTERN, timeout=90)
        left, top, width, height = desktop.geometry(self.window)
        # Wine draws the frame itself: equal borders left, right and below,
        # the caption above. The client area is what lies within.
        border = (width - CLIENT_SIZE[0]) // 2
        self.outer = (left, top, width, height)
        self.border = border
        self.client = (left + border, top + height - border - CLIENT_SIZE[1])
        time.sleep(0.5)  # the first paint

    def at(self, x, y):
        """Screen position of a point of the client area."""
        return self.client[0] + x, self.client[1] + y

    def shot(self):
        return desktop.screenshot(crop=(self.client[0], self.client[1]) + CLIENT_SIZE)

    def move(self, x, y):
        desktop.move_pointer(*self.at(x, y))
        time.sleep(0.3)

    def click(self, x, y):
        desktop.click(*self.at(x, y))
        time.sleep(0.3)

    def click_control(self, control):
        """Clicks the caption of an option button or of the check box."""
        self.click(FRAME1[0] + 8 + 30, FRAME1[1] + OPTION_TOPS[control] + 8)

    def begin(self):
        self.click(BEGIN[0] + BEGIN[2] // 2, BEGIN[1] + 10)



@contextlib.contextmanager
def options_window(deliverable_folder, with_palettes=True):
    """Starts the deliverable from a copy of its folder (without its palette
    files when with_palettes is false) and ends it when the block ends."""
    name = os.path.basename(os.path.normpath(deliverable_folder))
    files = {}
    if with_palettes:
        for entry in os.listdir(deliverable_folder):
            if entry.endswith(".pal"):
                with open(os.path.join(deliverable_folder, entry), "rb") as f:
                    files[entry] = f.read()
    with desktop.ProgramFolder([os.path.join(deliverable_folder, name + ".exe")], files) as folder:
        with desktop.Program(folder.file(name + ".exe"), cwd=folder.path) as program:
            yield OptionsWindow(name, folder, program)


def mark_pixel(image, control):
    """The pixel at the centre of the control's circle or square: the dot of a
    selected option, the tick of a ticked check box."""
    x = FRAME1[0] + 8 + 105 - 1 - 13 + 7
    y = FRAME1[1] + OPTION_TOPS[control] + 2 + (6 if control != "chkFullscreen" else 5)
    return image.pixel(x, y)


def button_zones():
    """Points of the button inside its curved outline and clear of "Begin"."""
    left, top, width, height = BEGIN
    points = []
    for x in list(range(left + 6, left + 22)) + list(range(left + width - 22, left + width - 6)):
        for y in range(top + 6, top + height - 6):
            points.append((x, y))
    return points


def button_look(image, background):
    """'normal', 'inverted' or a description of what the button shows."""
    zone = button_zones()
    if all(image.pixel(x, y) == LIGHT_CYAN for x, y in zone):
        return "normal"
    if all(image.pixel(x, y) == tuple(255 - c for c in background[y][x]) for x, y in zone):
        return "inverted"
    if all(image.pixel(x, y) == background[y][x] for x, y in zone):
        return "background"
    return "mixed"


def check_opening(checks, run, background):
    """Caption, client size, background, controls' captions and state."""
    image = run.shot()
    mismatched = [(x, y) for y in range(CLIENT_SIZE[1]) for x in range(CLIENT_SIZE[0])
                  if not inside(FRAME1, x, y) and not inside(BEGIN, x, y)
                  and image.pixel(x, y) != background[y][x]]
    checks.expect(not mismatched,
                  "the background picture does not fill the 318x198 client area "
                  "(%d pixels differ, first %s)" % (len(mismatched), mismatched[:3]))
    checks.expect(run.border * 2 + CLIENT_SIZE[0] == run.outer[2],
                  "window is %d wide, not 318 plus two borders" % run.outer[2])
    # The button's corners lie outside its curved outline.
    checks.expect(image.pixel(BEGIN[0], BEGIN[1]) == background[BEGIN[1]][BEGIN[0]],
                  "the button's top-left corner is not curved")
    checks.expect(button_look(image, background) == "normal",
                  "the button is not light cyan on opening")
    checks.expect(image.pixel(FRAME1[0] + 60, FRAME1[1] + 86) == (255, 128, 128),
                  "Frame1 is not light red")
    checks.expect(mark_pixel(image, "optOrange") == BLACK, "optOrange is not selected on opening")
    for control in ("optIceBlue", "optOndrel", "chkFullscreen"):
        checks.expect(mark_pixel(image, control) == WHITE, "%s is set on opening" % control)
    status, texts = desktop.window_helper("texts", TITLE)
    checks.expect(status == 0 and texts == CAPTIONS[palette_set(run.name)],
                  "controls' captions are %s" % texts)


def button_mask(normal, inverted, background, margin=3):
    """The button's pixels, in and around its rectangle: those that differ
    from the background picture in the normal or in the inverted look. A
    pixel of the shape differs in at least one of them (the negative of a
    colour is never the colour), and so does one of the word "Begin" inside
    it; any other pixel shows the background in both."""
    left, top, width, height = BEGIN
    return {(x, y)
            for y in range(top - margin, top + height + margin)
            for x in range(left - margin, left + width + margin)
            if normal.pixel(x, y) != background[y][x] or inverted.pixel(x, y) != background[y][x]}


def row_insets(mask, box):
    """For each row of the box, how far the mask starts in from the left and
    ends in from the right."""
    left, top, width, height = box
    insets = []
    for y in range(top, top + height):
        xs = [x for x in range(left, left + width) if (x, y) in mask]
        insets.append((xs[0] - left, left + width - 1 - xs[-1]) if xs else None)
    return insets


def check_button_shape(checks, run, background):
    """The button covers exactly its 121 x 25 rectangle, and its four curved
    corners are mirror images of each other."""
    run.move(40, 20)
    normal = run.shot()
    run.move(150, 150)
    inverted = run.shot()
    run.move(40, 20)
    mask = button_mask(normal, inverted, background)
    xs, ys = [x for x, _ in mask], [y for _, y in mask]
    box = (min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)
    checks.expect(box == BEGIN, "the button's pixels span %s, not %s" % (box, BEGIN))
    right, bottom = box[0] + box[2] - 1, box[1] + box[3] - 1
    insets = row_insets(mask, box)
    corners = "rows' insets (left, right), top: %s, bottom: %s" % (insets[:5], insets[-5:])
    checks.expect(mask == {(box[0] + right - x, y) for x, y in mask},
                  "the button is not left-right symmetric; " + corners)
    checks.expect(mask == {(x, box[1] + bottom - y) for x, y in mask},
                  "the button is not top-bottom symmetric; " + corners)
    checks.expect(insets[0][0] > 0, "the button's corners are not curved; " + corners)


def check_hover(checks, run, background):
    def look():
        return button_look(run.shot(), background)

    run.move(40, 20)
    checks.expect(look() == "normal", "the button is not normal with the pointer on the surface")
    run.move(150, 150)
    checks.expect(look() == "inverted", "the pointer on Begin does not invert the button")
    for step in range(12):  # many moves over the label: one steady look
        run.move(110 + 8 * step, 140 + step % 3)
    checks.expect(look() == "inverted", "moves over the label flicker the button back")
    run.move(40, 20)
    checks.expect(look() == "normal", "the pointer on the surface does not restore the button")
    for step in range(12):
        run.move(20 + 5 * step, 170 + step % 4)
    checks.expect(look() == "normal", "moves over the surface change the button")
    run.move(BEGIN[0] + 1, BEGIN[1] + 1)  # the label's corner, outside the curve
    checks.expect(look() == "inverted", "the label's corner does not invert the button")
    run.move(FRAME1[0] + 60, FRAME1[1] + 50)  # straight onto Frame1's controls
    checks.expect(look() == "inverted", "moving onto Frame1 restored the button")
    run.move(FRAME1[0] + 60, FRAME1[1] + 5)
    checks.expect(look() == "inverted", "moving over Frame1 restored the button")
    run.move(40, 20)
    run.move(150, 150)
    desktop.move_pointer(1000, 700)  # out of the window
    time.sleep(0.3)
    checks.expect(look() == "inverted", "leaving the window restored the button")
    run.move(300, 190)
    checks.expect(look() == "normal", "the surface after leaving does not restore the button")


def effect_window(run, timeout=120):
    return desktop.wait_for_window(name="^Form1$", timeout=timeout)


def picture_colours(rect):
    image = desktop.screenshot(crop=rect)
    return image.colours(0, 0, rect[2], rect[3])


def check_windowed_run(checks, run, palette_file):
    """Begin has been clicked: a windowed effect with that palette's colours."""
    window = effect_window(run)
    checks.expect(not desktop.find_windows(name=TITLE_PATTERN),
                  "the options window is still shown beside the effect")
    left, top, width, height = desktop.geometry(window)
    frame = frame_size(run.name)
    checks.expect((width, height) == (frame[0] + 50, frame[1] + 50),
                  "effect window measures %dx%d: not windowed" % (width, height))
    time.sleep(1.0)
    colours = picture_colours((left + 27, top + 27, frame[0] - 4, frame[1] - 4))
    if palette_file is None:
        checks.expect(colours == {BLACK}, "a missing palette file shows %d colours, not black"
                      % len(colours))
    else:
        stray = colours - palette_colours(palette_file)
        checks.expect(not stray and len(colours) > 30,
                      "the picture shows %d colours, %d of them not of %s"
                      % (len(colours), len(stray), palette_file))
    # A click on the picture ends the program.
    desktop.click(left + 25 + frame[0] // 2, top + 25 + frame[1] // 2)
    checks.expect(run.program.wait(20) is not None, "a click on the picture does not end the run")


def case_opens_and_highlights(folder, checks):
    background = read_background()
    with options_window(folder) as run:
        check_opening(checks, run, background)
        check_button_shape(checks, run, background)
        check_hover(checks, run, background)


def begin_with_first_palette(checks, run):
    """Begin with the top option selected: windowed, with the set's first palette."""
    run.begin()
    check_windowed_run(checks, run, "Orange.pal" if palette_set(run.name) == 1 else "Weird.pal")


def case_begin_untouched(folder, checks):
    with options_window(folder) as run:
        begin_with_first_palette(checks, run)


def case_fullscreen_cleared(folder, checks):
    """Fullscreen ticked and cleared again: windowed, with the first palette."""
    with options_window(folder) as run:
        run.click_control("chkFullscreen")
        checks.expect(mark_pixel(run.shot(), "chkFullscreen") == BLACK, "Fullscreen not ticked")
        run.click_control("chkFullscreen")
        checks.expect(mark_pixel(run.shot(), "chkFullscreen") == WHITE, "Fullscreen not cleared")
        begin_with_first_palette(checks, run)


def case_third_option(folder, checks):
    with options_window(folder) as run:
        run.click_control("optOndrel")
        image = run.shot()
        checks.expect(mark_pixel(image, "optOndrel") == BLACK, "optOndrel not selected")
        checks.expect(mark_pixel(image, "optOrange") == WHITE, "optOrange still selected")
        run.begin()
        check_windowed_run(checks, run, "Ondrel.pal")


def has_focus_outline(image, control):
    """Whether the dotted focus outline shows at the left of the control's
    caption, a column that only the outline draws on."""
    x = FRAME1[0] + 8 + 1
    top = FRAME1[1] + OPTION_TOPS[control]
    return any(image.pixel(x, y) != OPTION_BACK for y in range(top + 2, top + 15))


def case_keyboard_choice(folder, checks):
    """The standard keyboard: the arrow keys, Tab and Space choose as the mouse
    does, with the focus in sight; Enter and Escape do nothing."""
    with options_window(folder) as run:
        pointer = run.at(40, 20)  # keys go to the window under the pointer
        checks.expect(has_focus_outline(run.shot(), "optOrange"), "no focus outline on optOrange")
        for keys in ("Down", "Down", "Tab", "space", "space", "space", "Return", "Escape"):
            desktop.key(keys, at=pointer)
            time.sleep(0.2)
        image = run.shot()
        checks.expect(mark_pixel(image, "optOndrel") == BLACK, "Down, Down did not select optOndrel")
        checks.expect(mark_pixel(image, "optOrange") == WHITE, "optOrange still selected")
        checks.expect(mark_pixel(image, "chkFullscreen") == BLACK, "Space did not tick Fullscreen")
        checks.expect(has_focus_outline(image, "chkFullscreen"), "no focus outline on Fullscreen")
        checks.expect(not has_focus_outline(image, "optOndrel"), "a focus outline left on optOndrel")
        checks.expect(desktop.find_windows(name=TITLE_PATTERN) == [run.window],
                      "Enter or Escape closed the options window")
        desktop.key("shift+Tab", at=pointer)  # back to the group, at its selected option
        desktop.key("space", at=pointer)
        time.sleep(0.3)
        image = run.shot()
        checks.expect(has_focus_outline(image, "optOndrel"), "Shift+Tab did not return to optOndrel")
        checks.expect(mark_pixel(image, "optOndrel") == BLACK, "optOndrel no longer selected")
        checks.expect(mark_pixel(image, "chkFullscreen") == BLACK, "Fullscreen cleared")
        desktop.key("Tab", at=pointer)
        desktop.key("space", at=pointer)  # windowed after all
        time.sleep(0.3)
        checks.expect(mark_pixel(run.shot(), "chkFullscreen") == WHITE, "Fullscreen not cleared")
        run.begin()
        check_windowed_run(checks, run, "Ondrel.pal")


def case_ice_blue_full_screen(folder, checks):
    before = desktop.screen_size()
    frame = frame_size(os.path.basename(os.path.normpath(folder)))
    with options_window(folder) as run:
        run.click_control("optIceBlue")
        run.click_control("chkFullscreen")
        image = run.shot()
        checks.expect(mark_pixel(image, "optIceBlue") == BLACK, "optIceBlue not selected")
        checks.expect(mark_pixel(image, "chkFullscreen") == BLACK, "Fullscreen not ticked")
        run.begin()
        switched = desktop.wait_for(lambda: desktop.screen_size() == frame, 60, interval=0.2)
        checks.expect(switched, "the display did not switch to %dx%d" % frame)
        effect_window(run)
        time.sleep(1.0)
        colours = picture_colours((2, 2, frame[0] - 4, frame[1] - 4))
        stray = colours - palette_colours("Ice Blue.pal")
        checks.expect(not stray and len(colours) > 30,
                      "the full-screen picture shows %d colours, %d not of Ice Blue.pal"
                      % (len(colours), len(stray)))
        desktop.key("Escape", at=(frame[0] // 2, frame[1] // 2))
        checks.expect(run.program.wait(20) is not None, "Escape does not end the run")
        restored = desktop.wait_for(lambda: desktop.screen_size() == before, 20, interval=0.2)
        checks.expect(restored, "the display is %dx%d after Escape" % desktop.screen_size())


def case_close_before_begin(folder, checks):
    before = desktop.screen_size()
    with options_window(folder) as run:
        files_before = run.folder.names()
        # The close button at the right end of the caption bar.
        left, top, width, _ = run.outer
        caption_height = run.client[1] - top
        desktop.click(left + width - run.border - caption_height // 2,
                      top + caption_height // 2 + 1)
        checks.expect(run.program.wait(20) is not None, "closing the options window does not end "
                      "the program")
        checks.expect(not desktop.find_windows(name="^Form1$"), "an effect window appeared")
        checks.expect(desktop.screen_size() == before, "the display changed")
        checks.expect(run.folder.names() == files_before,
                      "the program's folder changed: %s" % run.folder.names())


def case_missing_palette(folder, checks):
    with options_window(folder, with_palettes=False) as run:
        run.begin()
        window = effect_window(run)
        time.sleep(1.0)
        checks.expect(desktop.find_windows() == [window],
                      "windows besides the effect: %s" % desktop.find_windows())
        check_windowed_run(checks, run, None)


CASES = {
    "opens_and_highlights": case_opens_and_highlights,
    "begin_untouched": case_begin_untouched,
    "fullscreen_cleared": case_fullscreen_cleared,
    "third_option": case_third_option,
    "keyboard_choice": case_keyboard_choice,
    "ice_blue_full_screen": case_ice_blue_full_screen,
    "close_before_begin": case_close_before_begin,
    "missing_palette": case_missing_palette,
}


def main():
    case, folder = sys.argv[1], sys.argv[2]
    checks = desktop.Checks()
    CASES[case](folder, checks)
    checks.finish()


if __name__ == "__main__":
    main()
