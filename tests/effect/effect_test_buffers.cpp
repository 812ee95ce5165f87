/*
 * Computes each size's wave buffers on first use and keeps them in function-local statics that
 * later calls share.
 */
#include "effect_test_buffers.h"

namespace {

WaveBufferPair Compute(const FrameGeometry& frame) {
    WaveBufferPair pair;
    wave_buffers::ComputeWaveBuffer1(frame, pair.Buffer1);
    wave_buffers::ComputeWaveBuffer2(frame, pair.Buffer2);
    return pair;
}

}  // namespace

const WaveBufferPair& WaveBuffersOf(const FrameGeometry& frame) {
    // Any width but 640 gets the 320x200 pair.
    if (frame.FrameWidth == kFrame640x480.FrameWidth) {
        static const WaveBufferPair large = Compute(kFrame640x480);
        return large;
    }
    static const WaveBufferPair small = Compute(kFrame320x200);
    return small;
}
