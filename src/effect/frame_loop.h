#pragma once
#include <cstdint>

#include "settings/frame_geometry.h"

// The window-free half of the effect window's frame loop: pacing by the tick
// count, composing a frame from the two wave buffers, and moving the two
// windows cut from them. The Win32 half (effect/frmMain.cpp) supplies the
// platform through FrameLoopPlatform.
namespace frame_loop {

// Where the two windows stand in their wave buffers and where they move next.
struct WindowMotion {
    int16_t Offset1X, Offset1Y, Offset2X, Offset2Y;
    int16_t Step1X, Step1Y, Step2X, Step2Y;

    static WindowMotion AtStart(const FrameGeometry& frame);
    // One step of every offset, bouncing at the buffers' edges, in the order
    // Offset1X, Offset2X, Offset1Y, Offset2Y.
    void Advance(const FrameGeometry& frame);
};

// Composes one frame: W * H bytes, each the 8-bit sum of one byte of each
// window. frameBuffer holds W * H bytes; each wave buffer 4 * W * H.
void ComposeFrame(const FrameGeometry& frame, const WindowMotion& motion,
                  const uint8_t* waveBuffer1, const uint8_t* waveBuffer2,
                  uint8_t* frameBuffer);

// A frame is due when at least 40 ms have passed since lastFrameTick,
// counted modulo 2^32 so that the tick count's wrap changes nothing.
bool IsFrameDue(uint32_t tickNow, uint32_t lastFrameTick);

// What the loop needs of the platform.
class FrameLoopPlatform {
public:
    virtual ~FrameLoopPlatform() = default;
    virtual uint32_t GetTickCount() = 0;
    // Copies the frame's bytes into the picture's bitmap and repaints it.
    virtual void ShowFrame(const uint8_t* frameBuffer, int32_t byteCount) = 0;
    // Lets the toolkit process all pending events.
    virtual void DoEvents() = 0;
};

// Runs the loop until running reads zero after an event-processing step.
// running is read afresh on every pass, since event handlers clear it.
void RunFrameLoop(const FrameGeometry& frame, const uint8_t* waveBuffer1,
                  const uint8_t* waveBuffer2, uint8_t* frameBuffer,
                  const volatile int16_t& running, FrameLoopPlatform& platform);

}  // namespace frame_loop
