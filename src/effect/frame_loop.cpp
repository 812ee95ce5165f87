#include "effect/frame_loop.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace frame_loop {
namespace {

constexpr uint32_t kFramePeriodMs = 40;
constexpr int32_t kCacheLine = 64;

// Adds the step, then turns at the limit and at 0, judged on the new value.
void Bounce(int16_t& offset, int16_t& step, int16_t limit) {
    offset = static_cast<int16_t>(offset + step);
    if (offset >= limit) step = -1;
    if (offset <= 0) step = +1;
}

// The windows' rows lie a wave-buffer row apart, a jump that the hardware's
// stream prefetch does not follow in time: ask for the next row's cache lines
// while this row is summed.
void PrefetchRow(const uint8_t* row, int32_t count) {
#if defined(__SSE2__)
    for (int32_t i = 0; i < count; i += kCacheLine)
        _mm_prefetch(reinterpret_cast<const char*>(row + i), _MM_HINT_T0);
    _mm_prefetch(reinterpret_cast<const char*>(row + count - 1), _MM_HINT_T0);
#else
    (void)row;
    (void)count;
#endif
}

// count bytes of out = a + b, each sum modulo 256.
void AddBytes(const uint8_t* a, const uint8_t* b, uint8_t* out, int32_t count) {
    int32_t i = 0;
#if defined(__SSE2__)
    const auto add16 = [&](int32_t at) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + at));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + at));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), _mm_add_epi8(x, y));
    };
    // A cache line at a time keeps more loads in flight.
    for (; i + kCacheLine <= count; i += kCacheLine) {
        add16(i);
        add16(i + 16);
        add16(i + 32);
        add16(i + 48);
    }
    for (; i + 16 <= count; i += 16) add16(i);
#endif
    for (; i < count; ++i) out[i] = static_cast<uint8_t>(a[i] + b[i]);
}

}  // namespace

WindowMotion WindowMotion::AtStart(const FrameGeometry& frame) {
    WindowMotion motion{};
    motion.Offset1X = frame.FrameWidth;
    motion.Offset1Y = 0;
    motion.Offset2X = 0;
    motion.Offset2Y = frame.FrameHeight;
    motion.Step1X = -1;
    motion.Step1Y = +1;
    motion.Step2X = +1;
    motion.Step2Y = -1;
    return motion;
}

void WindowMotion::Advance(const FrameGeometry& frame) {
    Bounce(Offset1X, Step1X, frame.FrameWidth);
    Bounce(Offset2X, Step2X, frame.FrameWidth);
    Bounce(Offset1Y, Step1Y, frame.FrameHeight);
    Bounce(Offset2Y, Step2Y, frame.FrameHeight);
}

void ComposeFrame(const FrameGeometry& frame, const WindowMotion& motion,
                  const uint8_t* waveBuffer1, const uint8_t* waveBuffer2,
                  uint8_t* frameBuffer) {
    const int32_t width = frame.FrameWidth;
    const int32_t waveRowWidth = 2 * width;
    // Running indices, one row of the window at a time; at the end of a row
    // the wave-buffer indices skip the width bytes outside the window.
    int32_t frameIndex = 0;
    int32_t wave1Index = motion.Offset1X + static_cast<int32_t>(motion.Offset1Y) * waveRowWidth;
    int32_t wave2Index = motion.Offset2X + static_cast<int32_t>(motion.Offset2Y) * waveRowWidth;
    for (int32_t row = 0; row < frame.FrameHeight; ++row) {
        if (row + 1 < frame.FrameHeight) {
            PrefetchRow(waveBuffer1 + wave1Index + waveRowWidth, width);
            PrefetchRow(waveBuffer2 + wave2Index + waveRowWidth, width);
        }
        AddBytes(waveBuffer1 + wave1Index, waveBuffer2 + wave2Index, frameBuffer + frameIndex,
                 width);
        frameIndex += width;
        wave1Index += width + width;
        wave2Index += width + width;
    }
}

bool IsFrameDue(uint32_t tickNow, uint32_t lastFrameTick) {
    return static_cast<uint32_t>(tickNow - lastFrameTick) >= kFramePeriodMs;
}

void RunFrameLoop(const FrameGeometry& frame, const uint8_t* waveBuffer1,
                  const uint8_t* waveBuffer2, uint8_t* frameBuffer,
                  const volatile int16_t& running, FrameLoopPlatform& platform) {
    const int32_t frameBytes = static_cast<int32_t>(frame.FrameWidth) * frame.FrameHeight;
    WindowMotion motion = WindowMotion::AtStart(frame);
    uint32_t lastFrameTick = 0;
    do {
        const uint32_t firstReading = platform.GetTickCount();
        if (IsFrameDue(firstReading, lastFrameTick)) {
            // The next 40 ms count from just before this composition.
            lastFrameTick = platform.GetTickCount();
            ComposeFrame(frame, motion, waveBuffer1, waveBuffer2, frameBuffer);
            motion.Advance(frame);
            platform.ShowFrame(frameBuffer, frameBytes);
        }
        platform.DoEvents();
    } while (running != 0);
}

}  // namespace frame_loop
