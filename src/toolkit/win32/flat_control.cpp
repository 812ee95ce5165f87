/*
 * Holds the caption and colours of the self-painted controls and draws their background and text.
 * The setters work before the window exists, when they only store the value; afterwards they also
 * invalidate it, so the next erase and paint pick the value up.
 */
#include "toolkit/win32/flat_control.h"

#include <algorithm>

namespace toolkit {

void FlatControl::SetCaption(const std::string& caption) {
    caption_ = caption;
    if (!hWnd()) return;
    SetWindowTextA(hWnd(), caption_.c_str());
    InvalidateRect(hWnd(), nullptr, TRUE);
}

void FlatControl::SetBackColor(Color color) {
    backColor_ = color;
    if (hWnd()) InvalidateRect(hWnd(), nullptr, TRUE);
}

void FlatControl::SetForeColor(Color color) {
    foreColor_ = color;
    if (hWnd()) InvalidateRect(hWnd(), nullptr, TRUE);
}

bool FlatControl::EraseBackground(HDC dc) {
    RECT client;
    GetClientRect(hWnd(), &client);
    HBRUSH back = CreateSolidBrush(ToRgb(backColor_));
    FillRect(dc, &client, back);
    DeleteObject(back);
    return true;
}

void FlatControl::PrepareText(HDC dc) const {
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetTextColor(dc, ToRgb(foreColor_));
    SetBkColor(dc, ToRgb(backColor_));
    SetBkMode(dc, OPAQUE);
}

RECT FlatControl::DrawCaption(HDC dc, RECT rect) const {
    PrepareText(dc);
    // DT_CALCRECT only measures: it shrinks the copy to the text and draws nothing. Text 13 high
    // in a rect from 0 to 20 then gets top 3 and bottom 16.
    RECT measured = rect;
    DrawTextA(dc, caption_.c_str(), static_cast<int>(caption_.size()), &measured,
              DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
    const int height = measured.bottom - measured.top;
    measured.top = rect.top + (rect.bottom - rect.top - height) / 2;
    measured.bottom = measured.top + height;
    // A caption wider than rect is cut off at its right edge, since DrawTextA clips to the
    // rectangle it is given.
    measured.right = std::min(measured.right, rect.right);
    DrawTextA(dc, caption_.c_str(), static_cast<int>(caption_.size()), &measured,
              DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
    return measured;
}

// The caller owns the pen and must delete it after selecting it out of the DC.
HPEN FlatControl::CreateOutlinePen() const { return CreatePen(PS_SOLID, 1, ToRgb(foreColor_)); }

}  // namespace toolkit
