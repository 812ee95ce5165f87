/*
 * Paints the border first, then the picture, then the back colour over what is left, so that the
 * area inside the border needs no erasing beforehand.
 */
#include "toolkit/win32/picture_box.h"

#include <algorithm>

namespace toolkit {

void PictureBox::RaisePaint(HDC dc) {
    RECT outer;
    GetClientRect(hWnd(), &outer);
    HBRUSH border = CreateSolidBrush(GetSysColor(COLOR_WINDOWFRAME));
    FrameRect(dc, &outer, border);
    DeleteObject(border);

    RECT area = outer;
    InflateRect(&area, -1, -1);
    if (area.right <= area.left || area.bottom <= area.top) return;
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);

    BITMAP bitmap = {};
    if (picture_ && GetObjectA(picture_.Handle(), sizeof bitmap, &bitmap)) {
        // In an 80 by 80 area a 100 by 50 picture is copied as 80 by 50, which leaves 30 rows for
        // the back colour.
        const int width = std::min<int>(bitmap.bmWidth, area.right - area.left);
        const int height = std::min<int>(bitmap.bmHeight, area.bottom - area.top);
        HDC source = CreateCompatibleDC(dc);
        HGDIOBJ previous = SelectObject(source, picture_.Handle());
        BitBlt(dc, area.left, area.top, width, height, source, 0, 0, SRCCOPY);
        SelectObject(source, previous);
        DeleteDC(source);
        // Without this the fill below would paint over the picture.
        ExcludeClipRect(dc, area.left, area.top, area.left + width, area.top + height);
    }
    HBRUSH back = CreateSolidBrush(ToRgb(backColor_));
    FillRect(dc, &area, back);
    DeleteObject(back);
}

}  // namespace toolkit
