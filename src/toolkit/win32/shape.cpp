#include "toolkit/win32/shape.h"

#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

// How far row y of a rectangle height rows high is cut in at each end by
// corners that are quarter ellipses of the given radii: a pixel belongs to
// the shape when its centre lies within the curve. Rows are counted from
// the nearer edge, so the bottom corners mirror the top ones.
int CornerInset(int y, int height, double radiusX, double radiusY) {
    const double centre = std::min(y, height - 1 - y) + 0.5;
    if (centre >= radiusY) return 0;
    const double dy = (radiusY - centre) / radiusY;
    const double halfChord = radiusX * std::sqrt(1.0 - dy * dy);
    return std::max(0, static_cast<int>(std::ceil(radiusX - halfChord - 0.5)));
}

// The rectangle with curved corners as a region, built row by row. The
// systems' own rounded rectangles and rounded regions differ in their last
// row and column (with and without a pen, inclusive or exclusive of the
// right and bottom edge); this one covers exactly the rectangle's pixels
// and is the same at all four corners everywhere.
HRGN CreateRoundedRegion(const RECT& rect, int ellipseWidth, int ellipseHeight) {
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    const int height = rect.bottom - rect.top;
    for (int y = 0; y < height; ++y) {
        const int inset = CornerInset(y, height, ellipseWidth / 2.0, ellipseHeight / 2.0);
        HRGN row = CreateRectRgn(rect.left + inset, rect.top + y, rect.right - inset,
                                 rect.top + y + 1);
        CombineRgn(region, region, row, RGN_OR);
        DeleteObject(row);
    }
    return region;
}

}  // namespace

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
    // The outline is the clip region (the form restores the DC's state after
    // each control); the fill, drawn with the draw mode, reaches beyond it
    // on every side, also where a pen-less rectangle stops a pixel short.
    HRGN outline = CreateRoundedRegion(rect, corner, corner);
    ExtSelectClipRgn(dc, outline, RGN_AND);
    DeleteObject(outline);
    HBRUSH fill = CreateSolidBrush(ToRgb(fillColor_));
    SelectObject(dc, fill);
    SelectObject(dc, GetStockObject(NULL_PEN));
    SetROP2(dc, drawMode_);
    Rectangle(dc, rect.left - 1, rect.top - 1, rect.right + 2, rect.bottom + 2);
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(fill);
}

}  // namespace toolkit
