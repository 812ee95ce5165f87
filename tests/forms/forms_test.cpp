// The forms layer through real Win32 windows: loading and showing, ownership
// and the taskbar, sizes in twips and pixels, the key preview, the keyboard's moves of the focus,
// clicks, close requests and unloading.
// Messages are posted or sent to the windows; no input device is used.
#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "toolkit/run_time_error.h"
#include "toolkit/win32/app.h"
#include "toolkit/win32/check_box.h"
#include "toolkit/win32/form.h"
#include "toolkit/win32/option_button.h"
#include "toolkit/win32/picture_box.h"
#include "toolkit/win32/screen.h"

namespace {

using Log = std::vector<std::string>;

// A borderless form of 200 x 100 pixels with one picture box, which writes what happens to either
// of them into one log, so that a test can compare the order of events across both. Sizes are
// stored in twips, hence each pixel count is multiplied by the twips per pixel.
class TestForm : public toolkit::Form {
public:
    TestForm() {
        SetBorderStyle(toolkit::BorderStyle::None);
        SetStartUpPosition(toolkit::StartUpPosition::CenterScreen);
        SetShowInTaskbar(false);
        SetStoredClientSize(200 * toolkit::Screen::TwipsPerPixelX(),
                            100 * toolkit::Screen::TwipsPerPixelY());
        box.SetStoredRect(10 * toolkit::Screen::TwipsPerPixelX(), 10 * toolkit::Screen::TwipsPerPixelY(),
                          50 * toolkit::Screen::TwipsPerPixelX(), 40 * toolkit::Screen::TwipsPerPixelY());
        box.SetTabStop(true);
        box.OnKeyDown = [this](int16_t& keyCode, int16_t) { log.push_back("box key " + std::to_string(keyCode)); };
        box.OnClick = [this] { log.push_back("box click"); };
        box.OnMouseDown = [this](int16_t, int16_t, float, float) {
            log.push_back("box down");
            // Giving up the mouse capture inside the press handler lets a test check that the
            // later release is then no click.
            if (releaseCaptureOnPress) ReleaseCapture();
        };
        AddControl(box);
    }
    // Unloading here, and not in the base destructor, lets the windows go while the box, the log
    // and the overrides of this class still exist.
    ~TestForm() override { Unload(); }

    toolkit::PictureBox box;
    Log log;
    int16_t swallowKey = 0;  // a key code that KeyDown sets to 0
    bool releaseCaptureOnPress = false;
    bool closeUnloads = true;

    void CloseRequest() override {
        // The entry is made before the base call, since that call unloads the form.
        log.push_back("close request");
        if (closeUnloads) Form::CloseRequest();
    }

protected:
    void Load() override {
        // Records whether the window can already be seen while Load runs; the tests expect 0, so
        // Load must come before the window is shown.
        log.push_back("load, visible " + std::to_string(IsWindowVisible(hWnd()) ? 1 : 0));
    }
    void KeyDown(int16_t& keyCode, int16_t shift) override {
        // The entry is made first, so that a swallowed key still appears with its own code. The
        // code comes by reference, and setting it to 0 keeps the key from the control.
        log.push_back("form key " + std::to_string(keyCode) + " shift " + std::to_string(shift));
        if (keyCode == swallowKey) keyCode = 0;
    }
    void MouseDown(int16_t button, int16_t, float x, float y) override {
        log.push_back("form down " + std::to_string(button) + " at " + std::to_string(int(x)) + "," +
                      std::to_string(int(y)));
    }
};

// Packs a client position in pixels as mouse messages carry it: x in the low word, y in the high
// word.
LPARAM At(int x, int y) { return MAKELPARAM(x, y); }

class Forms : public ::testing::Test {
protected:
    void Key(HWND target, WPARAM keyCode) {
        // The key goes through the message queue, and DoEvents handles it before returning, so the
        // log is complete when the test reads it. The 1 is a repeat count of one.
        PostMessageA(target, WM_KEYDOWN, keyCode, 1);
        toolkit::DoEvents();
    }
    TestForm form;
};

TEST_F(Forms, ShowLoadsOnceHiddenThenShowsCentred) {
    form.SetKeyPreview(true);
    EXPECT_FALSE(form.IsLoaded());
    form.Show();
    // The second Show must not load again; the log below holds a single load entry.
    form.Show();
    ASSERT_TRUE(form.IsLoaded());
    EXPECT_EQ(form.log, (Log{"load, visible 0"}));
    EXPECT_TRUE(IsWindowVisible(form.hWnd()));

    RECT rect;
    GetWindowRect(form.hWnd(), &rect);
    EXPECT_EQ(rect.right - rect.left, 200);  // no border: outer size = stored inner size
    EXPECT_EQ(rect.bottom - rect.top, 100);
    // On a 1920 x 1080 screen this gives left (1920 - 200) / 2 = 860 and top (1080 - 100) / 2 =
    // 490.
    EXPECT_EQ(rect.left, (GetSystemMetrics(SM_CXSCREEN) - 200) / 2);
    EXPECT_EQ(rect.top, (GetSystemMetrics(SM_CYSCREEN) - 100) / 2);
    EXPECT_EQ(GetWindowLongA(form.hWnd(), GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME), 0);
}

// A form of the stored settings alone.
class PlainForm : public toolkit::Form {
public:
    ~PlainForm() override { Unload(); }
};

TEST(FormOwnership, OneHiddenApplicationWindowOwnsEveryFormAndTheTaskbarSettingAddsAppWindow) {
    struct Case {
        toolkit::BorderStyle border;
        std::optional<bool> showInTaskbar;  // none: the toolkit's default
        LONG exStyle;                       // of WS_EX_TOOLWINDOW and WS_EX_APPWINDOW
    };
    using toolkit::BorderStyle;
    const Case cases[] = {
        {BorderStyle::None, false, 0},
        {BorderStyle::None, true, WS_EX_APPWINDOW},
        {BorderStyle::None, std::nullopt, WS_EX_APPWINDOW},
        {BorderStyle::FixedToolWindow, std::nullopt, WS_EX_TOOLWINDOW},
        {BorderStyle::FixedToolWindow, true, WS_EX_TOOLWINDOW | WS_EX_APPWINDOW},
    };
    // Kept across the cases: each form is destroyed at the end of its pass, yet the next one must
    // report the same owner, so the owner cannot belong to a single form.
    HWND firstOwner = nullptr;
    for (const Case& c : cases) {
        PlainForm form;
        form.SetBorderStyle(c.border);
        if (c.showInTaskbar) form.SetShowInTaskbar(*c.showInTaskbar);
        form.Show();
        SCOPED_TRACE(testing::Message() << "border " << static_cast<int>(c.border) << ", taskbar "
                                        << (c.showInTaskbar ? int(*c.showInTaskbar) : -1));
        // Only the two bits under test are compared; the window may carry other extended styles.
        EXPECT_EQ(GetWindowLongA(form.hWnd(), GWL_EXSTYLE) & (WS_EX_TOOLWINDOW | WS_EX_APPWINDOW),
                  c.exStyle);
        const HWND owner = GetWindow(form.hWnd(), GW_OWNER);
        ASSERT_NE(owner, nullptr);
        EXPECT_EQ(GetAncestor(owner, GA_PARENT), GetDesktopWindow());  // a top-level window
        EXPECT_FALSE(IsWindowVisible(owner));
        if (!firstOwner) firstOwner = owner;
        EXPECT_EQ(owner, firstOwner);
    }
}

TEST_F(Forms, OuterSizeInTwipsInnerSizeInPixels) {
    form.Show();
    // The outer size is set in twips but read back in pixels: at 96 dots per inch a pixel is 15
    // twips, so 370 pixels are set as 5550. Without a border the inner and outer sizes agree.
    form.SetWidth(toolkit::Screen::TwipsPerPixelX() * 370);
    form.SetHeight(toolkit::Screen::TwipsPerPixelY() * 250);
    EXPECT_FLOAT_EQ(form.ScaleWidth(), 370);
    EXPECT_FLOAT_EQ(form.ScaleHeight(), 250);
    RECT outer;
    GetWindowRect(form.hWnd(), &outer);
    EXPECT_EQ(outer.right - outer.left, 370);  // no border

    form.box.Move(25.0f, 25.0, 320, 200);
    RECT box;
    GetWindowRect(form.box.hWnd(), &box);
    // GetWindowRect answers in screen coordinates, while Move takes positions within the form. The
    // rectangle is converted as two points, its top-left and bottom-right corners.
    MapWindowPoints(HWND_DESKTOP, form.hWnd(), reinterpret_cast<POINT*>(&box), 2);
    EXPECT_EQ(box.left, 25);
    EXPECT_EQ(box.top, 25);
    EXPECT_EQ(box.right - box.left, 320);
    EXPECT_EQ(box.bottom - box.top, 200);
}

TEST_F(Forms, KeyPreviewShowsEveryKeyToTheFormFirst) {
    form.SetKeyPreview(true);
    form.swallowKey = 'Z';
    form.Show();
    form.log.clear();
    Key(form.box.hWnd(), VK_ESCAPE);  // the control has the focus
    Key(form.box.hWnd(), 'Z');        // the form stops it
    Key(form.hWnd(), 'A');            // straight to the form: seen once
    // Escape (27) reaches the form and then the box. Z (90) has no box entry because the form set
    // it to 0. A (65) was posted to the form itself and must not be logged twice, once as preview
    // and once as its own key.
    EXPECT_EQ(form.log, (Log{"form key 27 shift 0", "box key 27", "form key 90 shift 0",
                             "form key 65 shift 0"}));
}

TEST_F(Forms, WithoutKeyPreviewOnlyTheControlSeesItsKeys) {
    form.Show();
    form.log.clear();
    Key(form.box.hWnd(), VK_ESCAPE);
    EXPECT_EQ(form.log, (Log{"box key 27"}));
}

TEST_F(Forms, AClickIsAPressAndAReleaseOnTheControl) {
    form.Show();
    HWND box = form.box.hWnd();
    form.log.clear();
    SendMessageA(box, WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
    // Positions count from the box's own corner. The box is 50 x 40 pixels, so (20, 30) is still
    // inside although the mouse has moved, while (80, 5) in the next part lies beyond its right
    // edge.
    SendMessageA(box, WM_LBUTTONUP, 0, At(20, 30));
    EXPECT_EQ(form.log, (Log{"box down", "box click"}));

    form.log.clear();  // released outside the control
    SendMessageA(box, WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
    SendMessageA(box, WM_LBUTTONUP, 0, At(80, 5));
    EXPECT_EQ(form.log, (Log{"box down"}));

    form.log.clear();  // the press handler gave the mouse away
    form.releaseCaptureOnPress = true;
    SendMessageA(box, WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
    // The release is inside the box this time, so only the lost capture can explain the missing
    // click.
    SendMessageA(box, WM_LBUTTONUP, 0, At(5, 5));
    EXPECT_EQ(form.log, (Log{"box down"}));
}

TEST_F(Forms, ThePressesOnTheFormSurfaceAreTheForms) {
    form.Show();
    form.log.clear();
    // Buttons are logged as 1 for left and 2 for right, with the position in pixels. The left
    // button's release must add no entry.
    SendMessageA(form.hWnd(), WM_RBUTTONDOWN, MK_RBUTTON, At(150, 80));
    SendMessageA(form.hWnd(), WM_LBUTTONDOWN, MK_LBUTTON, At(3, 4));
    SendMessageA(form.hWnd(), WM_LBUTTONUP, 0, At(3, 4));
    EXPECT_EQ(form.log, (Log{"form down 2 at 150,80", "form down 1 at 3,4"}));
}

TEST_F(Forms, ACloseRequestGoesToTheFormAndByDefaultUnloadsIt) {
    form.Show();
    // With the base call left out, the request alone must not destroy the window.
    form.closeUnloads = false;
    SendMessageA(form.hWnd(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(form.IsLoaded());

    form.closeUnloads = true;
    form.log.clear();
    SendMessageA(form.hWnd(), WM_CLOSE, 0, 0);
    EXPECT_EQ(form.log, (Log{"close request"}));
    // The form object outlives its window, so its log and state can still be read. The handles of
    // form and box must both be null, and AnyLoaded is false only if the forms of earlier tests
    // were unloaded too.
    EXPECT_FALSE(form.IsLoaded());
    EXPECT_EQ(form.hWnd(), nullptr);
    EXPECT_EQ(form.box.hWnd(), nullptr);
    EXPECT_FALSE(toolkit::Form::AnyLoaded());
}

TEST_F(Forms, ShowingAnUnloadedFormLoadsItAgain) {
    form.Show();
    form.Unload();
    form.Show();
    EXPECT_EQ(form.log, (Log{"load, visible 0", "load, visible 0"}));
    // The box needs a new window as well, as its handle became null when the form was unloaded.
    EXPECT_TRUE(IsWindowVisible(form.box.hWnd()));
}

TEST_F(Forms, AStoredPictureThatCannotBeLoadedFailsTheLoadNotTheProgramsStart) {
    // The form was constructed (as a program's forms are, before its entry
    // point) without touching the resource; the failure comes with Show,
    // where the toolkit reports it.
    form.SetStoredPictureResource(4242);
    EXPECT_THROW(form.Show(), toolkit::RunTimeError);
    EXPECT_FALSE(form.IsLoaded());
    // An empty log shows that the failure came before Load ran.
    EXPECT_TRUE(form.log.empty());
}

// Tab stops in this order: a check box, a group of two options on the form
// itself, another check box.
class TabForm : public toolkit::Form {
public:
    TabForm() {
        SetBorderStyle(toolkit::BorderStyle::None);
        SetShowInTaskbar(false);
        int top = 0;
        // The casts give the list one element type. The controls stand at pixel rows 0, 20, 40 and
        // 60, each 17 high, and the order in which they are added is the Tab order the test
        // expects.
        for (toolkit::FlatButton* control : {static_cast<toolkit::FlatButton*>(&first),
                                             static_cast<toolkit::FlatButton*>(&left),
                                             static_cast<toolkit::FlatButton*>(&right),
                                             static_cast<toolkit::FlatButton*>(&last)}) {
            control->SetStoredRect(0, top * toolkit::Screen::TwipsPerPixelY(),
                                   100 * toolkit::Screen::TwipsPerPixelX(),
                                   17 * toolkit::Screen::TwipsPerPixelY());
            AddControl(*control);
            top += 20;
        }
    }
    ~TabForm() override { Unload(); }

    toolkit::CheckBox first;
    toolkit::OptionButton left, right;
    toolkit::CheckBox last;
    bool swallowTab = false;

protected:
    void KeyDown(int16_t& keyCode, int16_t) override {
        if (swallowTab && keyCode == VK_TAB) keyCode = 0;
    }
};

// Presses Tab (with Shift or not) at the focus and returns the new focus.
HWND PressTab(bool shift) {
    BYTE keys[256];
    GetKeyboardState(keys);
    // The key message does not carry the state of Shift, so it is set in the thread's key table,
    // where 0x80 marks a key as down. It is cleared after DoEvents, or later key presses would
    // count as shifted.
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(keys);
    PostMessageA(GetFocus(), WM_KEYDOWN, VK_TAB, 1);
    toolkit::DoEvents();
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
    return GetFocus();
}

TEST(TabOrder, TabAndShiftTabGoRoundTheStopsWithAnOptionGroupAsOne) {
    TabForm form;
    form.Show();
    toolkit::DoEvents();
    ASSERT_EQ(GetFocus(), form.first.hWnd());
    struct Step {
        bool shift;
        const toolkit::Control& focus;
    };
    // Each step starts from the focus the previous one left, so the order matters: first, left,
    // last, left, first, last, first.
    const Step steps[] = {
        {false, form.left},   // none selected: the first option met, which the focus selects
        {false, form.last},   // past the rest of the group
        {true, form.left},    // back into the group at its selected option
        {true, form.first},
        {true, form.last},    // round from the first stop to the last
        {false, form.first},  // and on from the last to the first
    };
    for (const Step& step : steps) {
        EXPECT_EQ(PressTab(step.shift), step.focus.hWnd());
        // Checked after every step, because leaving the group must not change its selection.
        EXPECT_TRUE(form.left.Value());
        EXPECT_FALSE(form.right.Value());
    }
    // The group's stop moves with its selection: Tab from the first check box now lands on the
    // right option and passes over the left one.
    form.right.SetValue(true);
    EXPECT_EQ(PressTab(false), form.right.hWnd());

    EnableWindow(form.last.hWnd(), FALSE);  // a disabled control is no stop
    // From the right option the only stop ahead is disabled, so the focus goes round to the first.
    EXPECT_EQ(PressTab(false), form.first.hWnd());

    form.SetKeyPreview(true);  // the form's KeyDown sees the key first and may stop it
    form.swallowTab = true;
    // The focus is already on the first check box and must stay there; an unswallowed Tab would
    // move it to the right option.
    EXPECT_EQ(PressTab(false), form.first.hWnd());
}

TEST(ProgramFolder, IsTheRunningProgramsFolder) {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string program(path, length);
    const std::string folder = toolkit::App::Path();
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), '\\');
    EXPECT_EQ(program.substr(0, folder.size() + 1), folder + "\\");
    // The program's path begins with the folder and a backslash, and no other backslash may
    // follow. Together these prove that the folder is the direct parent and not one further up.
    EXPECT_EQ(program.find('\\', folder.size() + 1), std::string::npos);
}

TEST(ScreenMeasures, TwipsPerPixelFollowTheDisplaysDotsPerInch) {
    HDC screen = GetDC(nullptr);
    const int dpiX = GetDeviceCaps(screen, LOGPIXELSX), dpiY = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // An inch has 1440 twips, so 96 dots per inch give 15 twips per pixel and 120 give 12. A
    // screen 1920 pixels wide at 96 is then 28800 twips wide.
    EXPECT_FLOAT_EQ(toolkit::Screen::TwipsPerPixelX(), 1440.0f / dpiX);
    EXPECT_FLOAT_EQ(toolkit::Screen::TwipsPerPixelY(), 1440.0f / dpiY);
    EXPECT_FLOAT_EQ(toolkit::Screen::Width(), GetSystemMetrics(SM_CXSCREEN) * 1440.0f / dpiX);
    EXPECT_FLOAT_EQ(toolkit::Screen::Height(), GetSystemMetrics(SM_CYSCREEN) * 1440.0f / dpiY);
}

}  // namespace
