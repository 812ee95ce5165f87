/*
 * Paints a group box outline first and then the caption over its top line. The order matters: the
 * caption's opaque background is what cuts the gap in the line.
 */
#include "toolkit/win32/frame_control.h"

#include <algorithm>

namespace toolkit {

void FrameControl::RaisePaint(HDC dc) {
    RECT client;
    GetClientRect(hWnd(), &client);
    PrepareText(dc);
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    // The top line runs through the middle of the caption: with text 13 high it lies 6 pixels
    // down.
    const int lineTop = metrics.tmHeight / 2;

    HPEN pen = CreateOutlinePen();
    HGDIOBJ previousPen = SelectObject(dc, pen);
    HGDIOBJ previousBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, client.left, client.top + lineTop, client.right, client.bottom);
    SelectObject(dc, previousBrush);
    SelectObject(dc, previousPen);
    DeleteObject(pen);

    // The caption stands in a gap of the top line, with a blank either side.
    if (!Caption().empty()) {
        SIZE extent = {};
        GetTextExtentPoint32A(dc, Caption().c_str(), static_cast<int>(Caption().size()), &extent);
        // For text 40 wide the gap runs from 6 to 50 and the text from 8 to 48; a longer caption
        // is clipped one pixel short of the right edge.
        const RECT gap = {client.left + 6, client.top,
                          std::min<LONG>(client.left + 10 + extent.cx, client.right - 1),
                          client.top + metrics.tmHeight};
        ExtTextOutA(dc, gap.left + 2, gap.top, ETO_OPAQUE | ETO_CLIPPED, &gap, Caption().c_str(),
                    static_cast<UINT>(Caption().size()), nullptr);
    }
}

}  // namespace toolkit
