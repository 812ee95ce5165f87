#pragma once
#include <cstdint>

// The frame size and the divisor of the wave-buffer coordinates. The window-free
// code takes them as values so that one test program can cover both frame sizes;
// each deliverable passes the row it was built with (build_settings.h).
struct FrameGeometry {
    int16_t FrameWidth;
    int16_t FrameHeight;
    int16_t CoordinateDivisor;
};

inline constexpr FrameGeometry kFrame640x480{640, 480, 2};
inline constexpr FrameGeometry kFrame320x200{320, 200, 1};
