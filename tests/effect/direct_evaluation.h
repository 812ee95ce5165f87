#pragma once
#include <cstdint>

#include "settings/frame_geometry.h"

// One wave-buffer element evaluated straight from its formula, four
// trigonometric calls and no reuse: the yardstick that the programs' wave
// buffers are checked (tests/effect) and measured (bench/) against.
namespace direct_evaluation {

uint8_t WaveBuffer1Element(const FrameGeometry& frame, int32_t row, int32_t column);
uint8_t WaveBuffer2Element(const FrameGeometry& frame, int32_t row, int32_t column);

}  // namespace direct_evaluation
