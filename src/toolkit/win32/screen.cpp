/*
 * Asks the display for its resolution on each call, keeping nothing, and derives the sizes and
 * conversions from that.
 */
#include "toolkit/win32/screen.h"

#include <windows.h>

#include <cmath>

namespace toolkit::Screen {

namespace {
float TwipsPerPixel(int axis) {
    HDC screen = GetDC(nullptr);
    // Without a screen DC 96 dots per inch is assumed, as it is below for a resolution of zero,
    // which could not be divided by.
    const int dotsPerInch = screen ? GetDeviceCaps(screen, axis) : 96;
    if (screen) ReleaseDC(nullptr, screen);
    return 1440.0f / static_cast<float>(dotsPerInch > 0 ? dotsPerInch : 96);
}
}  // namespace

float TwipsPerPixelX() { return TwipsPerPixel(LOGPIXELSX); }
float TwipsPerPixelY() { return TwipsPerPixel(LOGPIXELSY); }

float Width() { return static_cast<float>(GetSystemMetrics(SM_CXSCREEN)) * TwipsPerPixelX(); }
float Height() { return static_cast<float>(GetSystemMetrics(SM_CYSCREEN)) * TwipsPerPixelY(); }

// At 15 twips per pixel, 100 twips is 6.67 pixels and gives 7; halves round away from zero.
int PixelsX(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixelX())); }
int PixelsY(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixelY())); }

}  // namespace toolkit::Screen
