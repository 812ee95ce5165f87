#pragma once
// The build settings of the program being compiled. CMake passes them from
// the deliverable's row in cmake/Deliverables.cmake; nothing else defines them.
#include "settings/frame_geometry.h"

#if !defined(ONDREL_FRAME_WIDTH) || !defined(ONDREL_FRAME_HEIGHT) || \
    !defined(ONDREL_COORDINATE_DIVISOR) || !defined(ONDREL_PALETTE_SET) || \
    !defined(ONDREL_DELIVERABLE_NAME)
#error "compile this file through ondrel_use_build_settings() in CMake"
#endif

namespace build_settings {
inline constexpr const char* DeliverableName = ONDREL_DELIVERABLE_NAME;
inline constexpr int16_t FrameWidth = ONDREL_FRAME_WIDTH;
inline constexpr int16_t FrameHeight = ONDREL_FRAME_HEIGHT;
inline constexpr int16_t CoordinateDivisor = ONDREL_COORDINATE_DIVISOR;
inline constexpr int PaletteSet = ONDREL_PALETTE_SET;
inline constexpr FrameGeometry Frame{FrameWidth, FrameHeight, CoordinateDivisor};
}  // namespace build_settings
