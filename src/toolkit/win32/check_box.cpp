/*
 * Keeps the box's value and draws its mark. Changing the value invalidates the window, and the
 * repaint then draws the square and tick from the stored value.
 */
#include "toolkit/win32/check_box.h"

namespace toolkit {

void CheckBox::SetValue(int16_t value) {
    if (value == value_) return;
    value_ = value;
    // Before the window exists the value is only stored.
    if (hWnd()) InvalidateRect(hWnd(), nullptr, TRUE);
}

void CheckBox::RaiseClick() {
    // A greyed box also clears here. The value changes before the base class handles the click.
    SetValue(value_ == kUnchecked ? kChecked : kUnchecked);
    FlatButton::RaiseClick();
}

void CheckBox::DrawMark(HDC dc, const RECT& mark) {
    if (value_ == kGrayed) SelectObject(dc, GetSysColorBrush(COLOR_BTNFACE));
    Rectangle(dc, mark.left, mark.top, mark.right, mark.bottom);
    if (value_ == kUnchecked) return;
    // The tick, three pixels thick: a short stroke down, a long one up to the right.
    HPEN tick = CreatePen(PS_SOLID, 1, GetSysColor(value_ == kGrayed ? COLOR_GRAYTEXT
                                                                     : COLOR_WINDOWTEXT));
    HGDIOBJ outline = SelectObject(dc, tick);
    for (int thickness = 0; thickness < 3; ++thickness) {
        const POINT stroke[] = {{mark.left + 3, mark.top + 5 + thickness},
                                {mark.left + 5, mark.top + 7 + thickness},
                                {mark.left + 10, mark.top + 2 + thickness}};
        Polyline(dc, stroke, 3);
    }
    // The pen must leave the device context before it can be deleted.
    SelectObject(dc, outline);
    DeleteObject(tick);
}

}  // namespace toolkit
