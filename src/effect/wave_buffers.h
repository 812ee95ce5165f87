#pragma once
#include <cstdint>
#include <vector>

#include "settings/frame_geometry.h"

// The two wave buffers: 2H rows of 2W bytes each, index = row * 2W + column,
// every byte from 1 to 127, so that one byte of each sums to at most 254.
namespace wave_buffers {

using ByteArray = std::vector<uint8_t>;

// Allocates the buffer anew with 4 * W * H bytes and fills it.
void ComputeWaveBuffer1(const FrameGeometry& frame, ByteArray& buffer);
void ComputeWaveBuffer2(const FrameGeometry& frame, ByteArray& buffer);

}  // namespace wave_buffers
