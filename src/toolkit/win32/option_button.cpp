/*
 * Selecting a button clears the other option buttons under the same parent window, whether the
 * selection comes from the focus, a click or a direct call.
 */
#include "toolkit/win32/option_button.h"

namespace toolkit {

void OptionButton::SetValue(bool selected) {
    if (selected == value_) return;
    value_ = selected;
    if (!hWnd()) return;
    InvalidateRect(hWnd(), nullptr, TRUE);
    // Deselecting stops here, so the SetValue(false) calls below never walk the siblings again.
    if (!selected) return;
    for (HWND sibling = GetWindow(GetParent(hWnd()), GW_CHILD); sibling;
         sibling = GetWindow(sibling, GW_HWNDNEXT)) {
        auto* other = dynamic_cast<OptionButton*>(Window::FromHandle(sibling));
        if (other && other != this) other->SetValue(false);
    }
}

LRESULT OptionButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETFOCUS) SetValue(true);
    return FlatButton::WindowProc(message, wParam, lParam);
}

void OptionButton::RaiseClick() {
    SetValue(true);
    FlatButton::RaiseClick();
}

void OptionButton::DrawMark(HDC dc, const RECT& mark) {
    Ellipse(dc, mark.left, mark.top, mark.right, mark.bottom);
    if (!value_) return;
    SelectObject(dc, GetSysColorBrush(COLOR_WINDOWTEXT));
    SelectObject(dc, GetStockObject(NULL_PEN));
    // Without a pen the ellipse ends a pixel short at the right and bottom, so 3 there matches 4
    // at the left and top.
    Ellipse(dc, mark.left + 4, mark.top + 4, mark.right - 3, mark.bottom - 3);
}

}  // namespace toolkit
