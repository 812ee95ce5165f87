// The options window as its program builds it (here with the build settings
// of ondrel640b, palette set 2), shown through real Win32 windows: its border,
// its layout in pixels, its controls' captions and state on opening, and the
// highlight's draw modes. The hand-over on "Begin" runs the effect and ends
// the process, so the tests of the real programs cover it.
#include <gtest/gtest.h>

#include <windows.h>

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

}  // namespace
