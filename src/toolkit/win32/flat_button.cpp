/*
 * Handles the focus, Space key and painting of a button whose mark sits at the right end. A Space
 * press is noted only after the key handlers have run, and its release clicks only while that note
 * stands; losing the focus drops it. Focus changes invalidate the window because painting asks
 * GetFocus whether to draw the outline.
 */
#include "toolkit/win32/flat_button.h"

namespace toolkit {

LRESULT FlatButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_LBUTTONDOWN:
            if (GetFocus() != hWnd()) SetFocus();
            break;
        case WM_KILLFOCUS:
            spacePressed_ = false;
            [[fallthrough]];
        case WM_SETFOCUS:
            InvalidateRect(hWnd(), nullptr, TRUE);  // the focus outline
            break;
        case WM_KEYUP:
            // Like the system's buttons, the click comes with the release.
            if (wParam == VK_SPACE && spacePressed_) {
                spacePressed_ = false;
                RaiseClick();
                return 0;
            }
            break;
    }
    return FlatControl::WindowProc(message, wParam, lParam);
}

void FlatButton::RaiseKeyDown(int16_t& keyCode, int16_t shift) {
    FlatControl::RaiseKeyDown(keyCode, shift);
    // The handlers may have changed keyCode, so a Space they set to 0 leads to no click on
    // release.
    if (keyCode == VK_SPACE) spacePressed_ = true;
}

void FlatButton::RaisePaint(HDC dc) {
    RECT client;
    GetClientRect(hWnd(), &client);
    // In a client area 100 wide the caption may reach x = 82 and the mark spans 86 to 99, so the
    // inflated focus outline still clears the mark.
    const RECT captionArea = {client.left + 2, client.top, client.right - kMarkSize - 5,
                              client.bottom};
    RECT caption = DrawCaption(dc, captionArea);
    if (GetFocus() == hWnd()) {
        InflateRect(&caption, 1, 1);
        DrawFocusRect(dc, &caption);
    }

    const int top = client.top + (client.bottom - client.top - kMarkSize) / 2;
    const RECT mark = {client.right - kMarkSize - 1, top, client.right - 1, top + kMarkSize};
    HPEN pen = CreateOutlinePen();
    HGDIOBJ previousPen = SelectObject(dc, pen);
    HGDIOBJ previousBrush = SelectObject(dc, GetSysColorBrush(COLOR_WINDOW));
    DrawMark(dc, mark);
    SelectObject(dc, previousBrush);
    SelectObject(dc, previousPen);
    DeleteObject(pen);
}

}  // namespace toolkit
