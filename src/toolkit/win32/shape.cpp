#include "toolkit/win32/shape.h"

#include <algorithm>

namespace toolkit {

void Shape::SetDrawMode(int drawMode) {
    // An inverting shape drawn twice would restore what lies beneath, so a
    // repeated mode must not redraw; a new one repaints from the form's
    // background up.
    if (drawMode == drawMode_) return;
    drawMode_ = drawMode;
    Redraw();
}

void Shape::Draw(HDC dc) {
    const RECT rect = Rect();
    const int corner = std::min(rect.right - rect.left, rect.bottom - rect.top) / 2;
    HBRUSH fill = CreateSolidBrush(ToRgb(fillColor_));
    SelectObject(dc, fill);
    SelectObject(dc, GetStockObject(NULL_PEN));
    SetROP2(dc, drawMode_);
    // Without a pen, Windows stops the interior one pixel short on the right
    // and at the bottom, while other implementations do not: draw one pixel
    // larger, clipped to the rectangle, for the same result on both.
    IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
    RoundRect(dc, rect.left, rect.top, rect.right + 1, rect.bottom + 1, corner, corner);
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(fill);
}

}  // namespace toolkit
