/*
 * Gives controls their window, placement and event hooks. The stored rectangle is kept in twips
 * and becomes pixels only in Create, so it must be set before that call; Move works on the live
 * window instead.
 */
#include "toolkit/win32/control.h"

#include <cmath>

#include "toolkit/win32/screen.h"

namespace toolkit {

void Control::SetStoredRect(float leftTwips, float topTwips, float widthTwips, float heightTwips) {
    storedLeft_ = leftTwips;
    storedTop_ = topTwips;
    storedWidth_ = widthTwips;
    storedHeight_ = heightTwips;
}

void Control::Create(HWND parent) {
    CreateWin32Window(Win32Class(), Win32Text(),
                      WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | Win32Style(), Win32ExStyle(),
                      Screen::PixelsX(storedLeft_), Screen::PixelsY(storedTop_),
                      Screen::PixelsX(storedWidth_), Screen::PixelsY(storedHeight_), parent);
    // Runs last, when the window handle already exists.
    Created();
}

void Control::Move(double left, double top, double width, double height) {
    if (!hWnd()) return;
    // Rounds to the nearest pixel, halves away from zero: 10.5 becomes 11.
    MoveWindow(hWnd(), static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
               static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height)), TRUE);
}

void Control::SetFocus() {
    // The :: reaches the Win32 function, which the member of the same name hides.
    if (hWnd()) ::SetFocus(hWnd());
}

// The handlers are optional, and calling an empty std::function would throw.
void Control::RaiseMouseDown(int16_t button, int16_t shift, float x, float y) {
    if (OnMouseDown) OnMouseDown(button, shift, x, y);
}
void Control::RaiseMouseMove(int16_t button, int16_t shift, float x, float y) {
    if (OnMouseMove) OnMouseMove(button, shift, x, y);
}
void Control::RaiseClick() {
    if (OnClick) OnClick();
}
void Control::RaiseKeyDown(int16_t& keyCode, int16_t shift) {
    if (OnKeyDown) OnKeyDown(keyCode, shift);
}

}  // namespace toolkit
