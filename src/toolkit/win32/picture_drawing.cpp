/*
 * Copies a picture's bitmap at its own size through a temporary memory DC.
 */
#include "toolkit/win32/picture_drawing.h"

namespace toolkit {

void DrawPictureAt(HDC dc, const Picture& picture, int left, int top) {
    BITMAP bitmap = {};
    if (!picture || !GetObjectA(picture.Handle(), sizeof bitmap, &bitmap)) return;
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(source, picture.Handle());
    BitBlt(dc, left, top, bitmap.bmWidth, bitmap.bmHeight, source, 0, 0, SRCCOPY);
    // The bitmap belongs to the picture, so it is taken out before the DC is deleted.
    SelectObject(source, previous);
    DeleteDC(source);
}

}  // namespace toolkit
