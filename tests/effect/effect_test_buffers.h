#pragma once
#include <cstdint>

#include "effect/wave_buffers.h"
#include "settings/frame_geometry.h"

// Both wave buffers of one frame size, computed once per test program: under
// Wine that takes a noticeable time, and nothing ever changes them.
struct WaveBufferPair {
    wave_buffers::ByteArray Buffer1, Buffer2;
};

const WaveBufferPair& WaveBuffersOf(const FrameGeometry& frame);

inline const char* NameOf(const FrameGeometry& frame) {
    return frame.FrameWidth == 640 ? "640x480" : "320x200";
}
