// The options window as its program builds it (here with the build settings
// of ondrel640b, palette set 2), shown through real Win32 windows: its border,
// its layout in pixels, its controls' captions and state on opening, and the
// highlight's draw modes, and the standard keyboard of its controls. The hand-over on "Begin" runs the effect and ends
// the process, so the tests of the real programs cover it.
#include <gtest/gtest.h>

#include <windows.h>

#include <initializer_list>
#include <string>

#include "options/frmStartUp.h"
#include "settings/mod_Globals.h"
#include "toolkit/win32/app.h"

namespace {

RECT RectInForm(HWND control) {
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::string WindowText(HWND window) {
    char text[256] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

// Types a key at the window with the focus through the message loop, with
// Shift held or not, and returns where the focus is afterwards.
HWND Type(WPARAM key, bool shift = false) {
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(keys);
    const HWND focus = GetFocus();
    PostMessageA(focus, WM_KEYDOWN, key, 1);
    PostMessageA(focus, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
    toolkit::DoEvents();
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
    return GetFocus();
}

// The palette options, the selected one first; exactly one is selected.
const toolkit::OptionButton* SelectedOption() {
    const toolkit::OptionButton* selected = nullptr;
    int count = 0;
    for (const toolkit::OptionButton* option :
         {&frmStartUp.optOrange, &frmStartUp.optIceBlue, &frmStartUp.optOndrel}) {
        if (option->Value()) {
            selected = option;
            ++count;
        }
    }
    return count == 1 ? selected : nullptr;
}

class OptionsWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        frmStartUp.Show();
        toolkit::DoEvents();
    }
    static void TearDownTestSuite() { frmStartUp.Unload(); }
};

TEST_F(OptionsWindow, HasAFixedToolWindowBorderWithOnlyAClosingButton) {
    const HWND form = frmStartUp.hWnd();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(WindowText(form), "Ondrel Demo  [Quiva Sabrook]");
    const LONG style = GetWindowLongA(form, GWL_STYLE);
    const LONG exStyle = GetWindowLongA(form, GWL_EXSTYLE);
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW);
    EXPECT_FALSE(exStyle & WS_EX_APPWINDOW);  // no taskbar button of its own
    RECT client;
    GetClientRect(form, &client);
    EXPECT_EQ(client.right, 318);
    EXPECT_EQ(client.bottom, 198);
}

TEST_F(OptionsWindow, LaysOutItsControlsInTabOrder) {
    struct Expected {
        const toolkit::Control& control;
        const char* caption;
        RECT rect;  // in its container
        HWND container;
    };
    const HWND form = frmStartUp.hWnd();
    const HWND frame = frmStartUp.Frame1.hWnd();
    const Expected expected[] = {
        {frmStartUp.Frame1, "Options", {96, 40, 217, 129}, form},
        {frmStartUp.optOrange, "Weird Colors", {8, 16, 113, 33}, frame},
        {frmStartUp.optIceBlue, "Ice Blue", {8, 32, 113, 49}, frame},
        {frmStartUp.optOndrel, "Ondrel Colors", {8, 48, 113, 65}, frame},
        {frmStartUp.chkFullscreen, "Fullscreen", {8, 64, 113, 81}, frame},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.caption);
        ASSERT_NE(e.control.hWnd(), nullptr);
        EXPECT_EQ(WindowText(e.control.hWnd()), e.caption);
        EXPECT_EQ(GetParent(e.control.hWnd()), e.container);
        const RECT rect = RectInForm(e.control.hWnd());
        EXPECT_EQ(rect.left, e.rect.left);
        EXPECT_EQ(rect.top, e.rect.top);
        EXPECT_EQ(rect.right, e.rect.right);
        EXPECT_EQ(rect.bottom, e.rect.bottom);
    }
    EXPECT_FALSE(frmStartUp.Frame1.TabStop());
    // The label and the shape lie on the same rectangle.
    for (const RECT rect : {frmStartUp.lblBegin.Rect(), frmStartUp.Shape1.Rect()}) {
        EXPECT_EQ(rect.left, 96);
        EXPECT_EQ(rect.top, 136);
        EXPECT_EQ(rect.right, 217);
        EXPECT_EQ(rect.bottom, 161);
    }
    EXPECT_EQ(frmStartUp.lblBegin.Caption(), "Begin");
}

TEST_F(OptionsWindow, OpensWithTheTopOptionSelectedByTheFocus) {
    EXPECT_EQ(GetFocus(), frmStartUp.optOrange.hWnd());
    EXPECT_TRUE(frmStartUp.optOrange.Value());
    EXPECT_FALSE(frmStartUp.optIceBlue.Value());
    EXPECT_FALSE(frmStartUp.optOndrel.Value());
    EXPECT_EQ(frmStartUp.chkFullscreen.Value(), toolkit::CheckBox::kUnchecked);
    EXPECT_EQ(frmStartUp.Shape1.DrawMode(), R2_COPYPEN);
}

TEST_F(OptionsWindow, OneOptionOfTheGroupIsSelected) {
    frmStartUp.optOndrel.SetValue(true);
    EXPECT_FALSE(frmStartUp.optOrange.Value());
    EXPECT_FALSE(frmStartUp.optIceBlue.Value());
    EXPECT_TRUE(frmStartUp.optOndrel.Value());
    frmStartUp.optIceBlue.SetFocus();  // taking the focus selects
    EXPECT_TRUE(frmStartUp.optIceBlue.Value());
    EXPECT_FALSE(frmStartUp.optOndrel.Value());
    frmStartUp.optOrange.SetFocus();
    EXPECT_TRUE(frmStartUp.optOrange.Value());
    EXPECT_FALSE(frmStartUp.optIceBlue.Value());
}

TEST_F(OptionsWindow, MovesOverTheLabelAndTheSurfaceSetTheDrawMode) {
    const HWND form = frmStartUp.hWnd();
    SendMessageA(form, WM_MOUSEMOVE, 0, MAKELPARAM(150, 150));  // over lblBegin
    EXPECT_EQ(frmStartUp.Shape1.DrawMode(), R2_NOT);
    SendMessageA(form, WM_MOUSEMOVE, 0, MAKELPARAM(96, 136));  // its corner
    EXPECT_EQ(frmStartUp.Shape1.DrawMode(), R2_NOT);
    SendMessageA(frmStartUp.Frame1.hWnd(), WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
    EXPECT_EQ(frmStartUp.Shape1.DrawMode(), R2_NOT);  // Frame1 is not the surface
    SendMessageA(form, WM_MOUSEMOVE, 0, MAKELPARAM(20, 20));
    EXPECT_EQ(frmStartUp.Shape1.DrawMode(), R2_COPYPEN);
}

TEST_F(OptionsWindow, AClickTogglesTheCheckBoxWithoutWritingTheRunSettings) {
    const HWND box = frmStartUp.chkFullscreen.hWnd();
    for (const int16_t expected : {toolkit::CheckBox::kChecked, toolkit::CheckBox::kUnchecked}) {
        SendMessageA(box, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 8));
        SendMessageA(box, WM_LBUTTONUP, 0, MAKELPARAM(50, 8));
        EXPECT_EQ(frmStartUp.chkFullscreen.Value(), expected);
    }
    // Only "Begin" writes them, and the other tests here change the options.
    EXPECT_EQ(mod_Globals::g_Fullscreen, 0);
    EXPECT_TRUE(mod_Globals::g_PaletteFile.empty());
}

TEST_F(OptionsWindow, TabAndShiftTabTakeTheOptionGroupAsOneStop) {
    const HWND orange = frmStartUp.optOrange.hWnd();
    const HWND fullscreen = frmStartUp.chkFullscreen.hWnd();
    frmStartUp.optOrange.SetFocus();
    ASSERT_EQ(GetFocus(), orange);
    EXPECT_EQ(Type(VK_TAB), fullscreen);  // past the rest of the group
    EXPECT_EQ(Type(VK_TAB), orange);      // round to the group's selected option
    EXPECT_EQ(Type(VK_TAB, true), fullscreen);
    EXPECT_EQ(Type(VK_TAB, true), orange);
    EXPECT_EQ(SelectedOption(), &frmStartUp.optOrange);
    EXPECT_EQ(frmStartUp.chkFullscreen.Value(), toolkit::CheckBox::kUnchecked);

    // The group is entered at whichever option is selected, from both sides.
    frmStartUp.chkFullscreen.SetFocus();
    frmStartUp.optOndrel.SetValue(true);
    EXPECT_EQ(Type(VK_TAB), frmStartUp.optOndrel.hWnd());
    frmStartUp.chkFullscreen.SetFocus();
    EXPECT_EQ(Type(VK_TAB, true), frmStartUp.optOndrel.hWnd());
    EXPECT_EQ(SelectedOption(), &frmStartUp.optOndrel);
    frmStartUp.optOrange.SetFocus();
}

TEST_F(OptionsWindow, ArrowKeysSelectTheNeighbouringOptionAndWrapRound) {
    struct Step {
        WPARAM key;
        const toolkit::OptionButton& selected;
    };
    const Step steps[] = {
        {VK_DOWN, frmStartUp.optIceBlue}, {VK_DOWN, frmStartUp.optOndrel},
        {VK_DOWN, frmStartUp.optOrange},  {VK_UP, frmStartUp.optOndrel},
        {VK_LEFT, frmStartUp.optIceBlue}, {VK_RIGHT, frmStartUp.optOndrel},
        {VK_RIGHT, frmStartUp.optOrange},
    };
    frmStartUp.optOrange.SetFocus();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.selected.Caption());
        EXPECT_EQ(Type(step.key), step.selected.hWnd());
        EXPECT_EQ(SelectedOption(), &step.selected);
    }
    // The check box is not in the group: an arrow key leaves it as it is.
    frmStartUp.chkFullscreen.SetFocus();
    EXPECT_EQ(Type(VK_DOWN), frmStartUp.chkFullscreen.hWnd());
    EXPECT_EQ(SelectedOption(), &frmStartUp.optOrange);
    EXPECT_EQ(frmStartUp.chkFullscreen.Value(), toolkit::CheckBox::kUnchecked);
    frmStartUp.optOrange.SetFocus();
}

TEST_F(OptionsWindow, SpaceClicksTheFocusedCheckBoxOrOption) {
    frmStartUp.chkFullscreen.SetFocus();
    struct Toggle {
        int16_t before, after;
    };
    const Toggle toggles[] = {{toolkit::CheckBox::kUnchecked, toolkit::CheckBox::kChecked},
                              {toolkit::CheckBox::kChecked, toolkit::CheckBox::kUnchecked},
                              {toolkit::CheckBox::kGrayed, toolkit::CheckBox::kUnchecked}};
    for (const Toggle& toggle : toggles) {
        SCOPED_TRACE(toggle.before);
        frmStartUp.chkFullscreen.SetValue(toggle.before);
        EXPECT_EQ(Type(VK_SPACE), frmStartUp.chkFullscreen.hWnd());
        EXPECT_EQ(frmStartUp.chkFullscreen.Value(), toggle.after);
    }
    EXPECT_EQ(SelectedOption(), &frmStartUp.optOrange);

    frmStartUp.optIceBlue.SetFocus();
    frmStartUp.optOndrel.SetValue(true);  // selected elsewhere than the focus
    EXPECT_EQ(Type(VK_SPACE), frmStartUp.optIceBlue.hWnd());
    EXPECT_EQ(SelectedOption(), &frmStartUp.optIceBlue);
    EXPECT_EQ(frmStartUp.chkFullscreen.Value(), toolkit::CheckBox::kUnchecked);
    frmStartUp.optOrange.SetFocus();
}

TEST_F(OptionsWindow, EnterAndEscapeDoNothing) {
    for (toolkit::Control* focused :
         std::initializer_list<toolkit::Control*>{&frmStartUp.optIceBlue, &frmStartUp.chkFullscreen}) {
        focused->SetFocus();
        const toolkit::OptionButton* selected = SelectedOption();
        for (const WPARAM key : {VK_RETURN, VK_ESCAPE}) {
            SCOPED_TRACE(key);
            EXPECT_EQ(Type(key), focused->hWnd());
            EXPECT_EQ(SelectedOption(), selected);
            EXPECT_EQ(frmStartUp.chkFullscreen.Value(), toolkit::CheckBox::kUnchecked);
            EXPECT_TRUE(frmStartUp.IsLoaded());
            EXPECT_TRUE(IsWindowVisible(frmStartUp.hWnd()));
            EXPECT_EQ(mod_Globals::g_Fullscreen, 0);
            EXPECT_TRUE(mod_Globals::g_PaletteFile.empty());
        }
    }
    frmStartUp.optOrange.SetFocus();
}

}  // namespace
