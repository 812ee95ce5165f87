#pragma once
#include <windows.h>

#include <cstdint>

namespace toolkit {

// A colour as the toolkit's properties hold it: an RGB value, or one of the
// system's colours (flagged, so that it follows the system's settings).
using Color = uint32_t;

constexpr Color kSystemColorFlag = 0x80000000u;

// The system colour of a GetSysColor index, for example COLOR_WINDOW.
constexpr Color SystemColor(int index) { return kSystemColorFlag | static_cast<Color>(index); }

// The RGB value to draw with.
inline COLORREF ToRgb(Color color) {
    if (color & kSystemColorFlag) return GetSysColor(static_cast<int>(color & ~kSystemColorFlag));
    return static_cast<COLORREF>(color);
}

}  // namespace toolkit
