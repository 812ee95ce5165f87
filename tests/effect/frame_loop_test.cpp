/*
 * Checks the frame loop from its smallest part up: how the two windows move, how a frame is added
 * together from them, when a frame is due, and finally the running loop. The expected motion of
 * frame n comes from n calls of Advance on the start motion, and the expected pixels come from an
 * index formula written separately here. The loop tests replace clock, display and event handling
 * by ScriptedPlatform, which hands out ticks, records what is shown and can clear the flag that
 * ends the loop. Long runs compare hashes instead of whole frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "effect/frame_loop.h"
#include "effect_test_buffers.h"
#include "guarded_bytes.h"

using frame_loop::WindowMotion;

namespace frame_loop {
// For the tests only: the programs never compare two motions.
bool operator==(const WindowMotion& a, const WindowMotion& b) {
    // The steps count as well as the offsets, so two motions at the same place but heading
    // different ways are unequal. The tied references stay valid because a and b outlive the
    // comparison.
    const auto fields = [](const WindowMotion& m) {
        return std::tie(m.Offset1X, m.Offset1Y, m.Offset2X, m.Offset2Y, m.Step1X, m.Step1Y,
                        m.Step2X, m.Step2Y);
    };
    return fields(a) == fields(b);
}
}  // namespace frame_loop

namespace {

const FrameGeometry kBothFrames[] = {kFrame640x480, kFrame320x200};

// After this many frames every window is back where it started.
struct WindowCycle {
    FrameGeometry frame;
    int cycle;
};
// The horizontal offsets repeat every 2 * width frames and the vertical ones every 2 * height, so
// all repeat together after the least common multiple: 1280 and 960 give 3840, 640 and 400 give
// 3200.
const WindowCycle kWindowCycles[] = {{kFrame640x480, 3840}, {kFrame320x200, 3200}};

int32_t FrameBytes(const FrameGeometry& frame) {
    return static_cast<int32_t>(frame.FrameWidth) * frame.FrameHeight;
}

// The motion that frame number `frame` is composed with.
WindowMotion MotionOfFrame(const FrameGeometry& frame, int count) {
    // Frame 0 uses the start motion itself and frame n the motion after n advances; at 640x480,
    // frame 640 has Offset1X moved from 640 down to 0.
    WindowMotion motion = WindowMotion::AtStart(frame);
    for (int i = 0; i < count; ++i) motion.Advance(frame);
    return motion;
}

// 64-bit FNV-1a: each byte is XORed in before the multiplication, which wraps modulo 2^64 as
// unsigned arithmetic does. It turns a 307200-byte frame into eight bytes that a test can keep.
uint64_t Fingerprint(const uint8_t* bytes, size_t count) {
    uint64_t hash = 14695981039346656037ull;
    for (size_t i = 0; i < count; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

// The composition written out per pixel with the index formula, no running
// indices: what ComposeFrame must equal.
std::vector<uint8_t> ComposedByFormula(const FrameGeometry& frame, const WindowMotion& motion,
                                       const uint8_t* wave1, const uint8_t* wave2) {
    const int32_t w = frame.FrameWidth;
    std::vector<uint8_t> out(FrameBytes(frame));
    for (int32_t r = 0; r < frame.FrameHeight; ++r)
        for (int32_t c = 0; c < w; ++c)
            out[r * w + c] = static_cast<uint8_t>(wave1[(motion.Offset1Y + r) * 2 * w + motion.Offset1X + c] +
                                                  wave2[(motion.Offset2Y + r) * 2 * w + motion.Offset2X + c]);
    return out;
}

std::vector<uint8_t> Composed(const FrameGeometry& frame, const WindowMotion& motion,
                              const uint8_t* wave1, const uint8_t* wave2) {
    // The vector starts zeroed and is exactly one frame long, so a pixel that ComposeFrame left
    // unwritten would stay 0 and show up in the comparison.
    std::vector<uint8_t> out(FrameBytes(frame));
    frame_loop::ComposeFrame(frame, motion, wave1, wave2, out.data());
    return out;
}

// ---------------------------------------------------------------- motion

TEST(WindowMotion, StartsOnOppositeQuartersMovingApart) {
    for (const FrameGeometry& frame : kBothFrames) {
        const WindowMotion m = WindowMotion::AtStart(frame);
        // The order is Offset1X, Offset1Y, Offset2X, Offset2Y, then the steps likewise: window 1
        // starts at the right end of its range and moves left and down, window 2 starts at the
        // bottom and moves right and up.
        const WindowMotion expected{frame.FrameWidth, 0, 0, frame.FrameHeight, -1, +1, +1, -1};
        EXPECT_TRUE(m == expected) << NameOf(frame);
    }
}

// The cases sit on the turns: at 640x480 Offset1X reaches 0 on frame 640 and is back at 1 on frame
// 641, so an end position lasts one frame. Frame 1920 is one and a half horizontal periods and two
// vertical ones, which puts window 1 at 0,0.
TEST(WindowMotion, FramesUseTheOffsetsOfTheirTurns) {
    struct Case {
        FrameGeometry frame;
        int frameNumber;
        int16_t offset1X, offset2X, offset1Y, offset2Y;
    };
    // -1 marks the offsets a case does not pin.
    const Case cases[] = {
        {kFrame640x480, 1, 639, 1, 1, 479},   {kFrame640x480, 640, 0, 640, -1, -1},
        {kFrame640x480, 641, 1, 639, -1, -1}, {kFrame640x480, 480, -1, -1, 480, 0},
        {kFrame640x480, 481, -1, -1, 479, 1}, {kFrame640x480, 1920, 0, 640, 0, 480},
        {kFrame320x200, 1, 319, 1, 1, 199},   {kFrame320x200, 320, 0, 320, -1, -1},
        {kFrame320x200, 321, 1, 319, -1, -1}, {kFrame320x200, 200, -1, -1, 200, 0},
        {kFrame320x200, 201, -1, -1, 199, 1}, {kFrame320x200, 1600, 0, 320, 0, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << NameOf(c.frame) << " frame " << c.frameNumber);
        const WindowMotion m = MotionOfFrame(c.frame, c.frameNumber);
        if (c.offset1X >= 0) {
            EXPECT_EQ(m.Offset1X, c.offset1X);
        }
        if (c.offset2X >= 0) {
            EXPECT_EQ(m.Offset2X, c.offset2X);
        }
        if (c.offset1Y >= 0) {
            EXPECT_EQ(m.Offset1Y, c.offset1Y);
        }
        if (c.offset2Y >= 0) {
            EXPECT_EQ(m.Offset2Y, c.offset2Y);
        }
    }
}

TEST(WindowMotion, StaysInRangeAndFirstReturnsAfterTheWholeCycle) {
    for (const WindowCycle& c : kWindowCycles) {
        SCOPED_TRACE(NameOf(c.frame));
        const int16_t w = c.frame.FrameWidth, h = c.frame.FrameHeight;
        const WindowMotion start = WindowMotion::AtStart(c.frame);
        WindowMotion m = start;
        for (int n = 1; n <= c.cycle; ++n) {
            m.Advance(c.frame);
            ASSERT_TRUE(m.Offset1X >= 0 && m.Offset1X <= w && m.Offset1Y >= 0 && m.Offset1Y <= h)
                << "after " << n;
            // The windows mirror each other: what one offset loses the other gains, e.g. 639 + 1
            // after the first advance at 640x480.
            ASSERT_EQ(m.Offset1X + m.Offset2X, w) << "after " << n;
            ASSERT_EQ(m.Offset1Y + m.Offset2Y, h) << "after " << n;
            ASSERT_EQ(m.Step2X, -m.Step1X) << "after " << n;
            ASSERT_EQ(m.Step2Y, -m.Step1Y) << "after " << n;
            ASSERT_TRUE(std::abs(m.Step1X) == 1 && std::abs(m.Step1Y) == 1) << "after " << n;
            // Both sides are bools, so this fails on an early return to the start as well as on a
            // missing one at c.cycle.
            ASSERT_EQ(m == start, n == c.cycle) << "after " << n;
        }
    }
}

// ---------------------------------------------------------------- composition

TEST(ComposeFrame, AddsTheTwoWindowsModulo256) {
    // A narrow frame whose rows are no multiple of 16 bytes, with bytes whose
    // sums pass 255.
    const FrameGeometry narrow{37, 5, 1};
    // Four frames' worth of bytes, 74 by 10: with offsets 37 and 5 a window's last index is 9 * 74
    // + 73 = 739, the final byte.
    std::vector<uint8_t> wave1(4 * 37 * 5), wave2(4 * 37 * 5);
    // With the windows at 0,0 and 37,5, pixel 7 of the first row adds wave1[7] = 52 and wave2[414]
    // = 249; the sum 301 must be stored as 45.
    for (size_t i = 0; i < wave1.size(); ++i) {
        wave1[i] = static_cast<uint8_t>(i * 7 + 3);
        wave2[i] = static_cast<uint8_t>(255 - i * 13);
    }
    const WindowMotion motions[] = {
        WindowMotion::AtStart(narrow),
        MotionOfFrame(narrow, 1),
        MotionOfFrame(narrow, 37),
        {0, 0, 37, 5, +1, +1, -1, -1},
        {37, 5, 0, 0, -1, -1, +1, +1},
        {12, 2, 25, 3, +1, -1, -1, +1},
    };
    for (const WindowMotion& m : motions) {
        SCOPED_TRACE(testing::Message() << "offsets " << m.Offset1X << "," << m.Offset1Y << " / "
                                        << m.Offset2X << "," << m.Offset2Y);
        EXPECT_EQ(Composed(narrow, m, wave1.data(), wave2.data()),
                  ComposedByFormula(narrow, m, wave1.data(), wave2.data()));
    }
}

TEST(ComposeFrame, MatchesTheFormulaOnTheRealBuffers) {
    for (const FrameGeometry& frame : kBothFrames) {
        SCOPED_TRACE(NameOf(frame));
        const WaveBufferPair& b = WaveBuffersOf(frame);
        for (int n : {0, 1, 333, 1000}) {
            const WindowMotion m = MotionOfFrame(frame, n);
            EXPECT_EQ(Composed(frame, m, b.Buffer1.data(), b.Buffer2.data()),
                      ComposedByFormula(frame, m, b.Buffer1.data(), b.Buffer2.data()))
                << "frame " << n;
        }
    }
}

// The two windows at opposite corners read each buffer's first and last
// byte; pages that fault on access lie right before and after them.
TEST(ComposeFrame, ReadsTheBuffersFromFirstToLastByteAndNoFurther) {
    for (const FrameGeometry& frame : kBothFrames) {
        SCOPED_TRACE(NameOf(frame));
        const WaveBufferPair& b = WaveBuffersOf(frame);
        const size_t size = b.Buffer1.size();
        const int16_t w = frame.FrameWidth, h = frame.FrameHeight;
        const int32_t last = FrameBytes(frame) - 1;
        using Guard = GuardedBytes::Guard;
        {
            // Each buffer is guarded on the side its window touches: wave1 is read from its first
            // byte and wave2 up to its last, so a read one byte beyond either faults. The next
            // block swaps the roles and covers the other two ends.
            const GuardedBytes wave1(b.Buffer1.data(), size, Guard::Before);
            const GuardedBytes wave2(b.Buffer2.data(), size, Guard::After);
            const WindowMotion corners{0, 0, w, h, +1, +1, -1, -1};
            const std::vector<uint8_t> out = Composed(frame, corners, wave1.data(), wave2.data());
            EXPECT_EQ(out[0], static_cast<uint8_t>(b.Buffer1[0] + b.Buffer2[h * 2 * w + w]));
            EXPECT_EQ(out[last], static_cast<uint8_t>(b.Buffer1[(h - 1) * 2 * w + w - 1] +
                                                      b.Buffer2[size - 1]));
        }
        {
            const GuardedBytes wave1(b.Buffer1.data(), size, Guard::After);
            const GuardedBytes wave2(b.Buffer2.data(), size, Guard::Before);
            const WindowMotion corners{w, h, 0, 0, -1, -1, +1, +1};
            const std::vector<uint8_t> out = Composed(frame, corners, wave1.data(), wave2.data());
            EXPECT_EQ(out[last], static_cast<uint8_t>(b.Buffer1[size - 1] +
                                                      b.Buffer2[(h - 1) * 2 * w + w - 1]));
        }
    }
}

// ---------------------------------------------------------------- pacing

TEST(IsFrameDue, CountsFortyMillisecondsModulo2To32) {
    // From 0xFFFFFFD8 to 0xFFFFFFFF is 39, and one tick more, at 0, makes 40. The final case,
    // 0xFFFFFFFF since 0, is due only if the difference is taken as unsigned; as a signed number
    // it would be -1.
    const struct {
        uint32_t now, last;
        bool due;
    } cases[] = {
        {0, 0, false},           {39, 0, false},          {40, 0, true},
        {79, 40, false},         {80, 40, true},          {5000, 40, true},
        {0xFFFFFFFF, 0xFFFFFFD8, false}, {0, 0xFFFFFFD8, true},
        {23, 0xFFFFFFF0, false}, {24, 0xFFFFFFF0, true},  {0xFFFFFFFF, 0, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(frame_loop::IsFrameDue(c.now, c.last), c.due) << c.now << " since " << c.last;
}

// ---------------------------------------------------------------- the loop

// A platform whose tick count is scripted and whose shown frames are
// recorded. Each reading returns Now, or the next scripted reading while any
// are left; DoEvents runs the test's hook, then moves Now by ClockStep, and
// clears Running at the end of pass StopAfterPasses.
class ScriptedPlatform : public frame_loop::FrameLoopPlatform {
public:
    struct ShownFrame {
        int Pass;
        uint32_t Tick;  // the last reading before it was shown
    };

    // Nonzero means keep going. The loop watches this very member, so what DoEvents or its hook
    // stores here decides whether another pass starts.
    int16_t Running = -1;
    uint32_t Now = 0;
    uint32_t ClockStep = 0;
    std::deque<uint32_t> Readings;
    // A value that Passes can't reach, such as -1, leaves the stopping to the hook.
    int StopAfterPasses = 1;
    std::function<void(int pass)> OnDoEvents;
    std::function<void(int frameNumber, const uint8_t* bytes)> OnShowFrame;

    std::vector<ShownFrame> Shown;
    // Begins with an entry for pass 0; DoEvents appends the next, so the last entry belongs to the
    // pass under way.
    std::vector<int> ReadingsPerPass{0};
    int Passes = 0;

    uint32_t GetTickCount() override {
        EXPECT_NE(Running, 0) << "tick count read after the loop should have ended";
        ++ReadingsPerPass.back();
        if (!Readings.empty()) {
            lastReading_ = Readings.front();
            Readings.pop_front();
        } else {
            lastReading_ = Now;
        }
        return lastReading_;
    }

    void ShowFrame(const uint8_t* frameBuffer, int32_t byteCount) override {
        EXPECT_NE(Running, 0) << "frame shown after the loop should have ended";
        EXPECT_EQ(frameBuffer, expectedFrameBuffer_);
        EXPECT_EQ(byteCount, expectedByteCount_);
        // Shown.size() is still the count of earlier frames here, so the hook gets 0 for the first
        // one. It must use or copy the bytes during the call, as the next frame goes into the same
        // buffer.
        if (OnShowFrame) OnShowFrame(static_cast<int>(Shown.size()), frameBuffer);
        Shown.push_back({Passes, lastReading_});
    }

    void DoEvents() override {
        EXPECT_NE(Running, 0) << "events processed after the loop should have ended";
        // The hook gets the number of the current pass, counted from 0, and runs before the clock
        // moves, so time it adds to Now is already there when the next pass reads the clock.
        if (OnDoEvents) OnDoEvents(Passes);
        Now += ClockStep;
        ++Passes;
        if (Passes == StopAfterPasses) Running = 0;
        else ReadingsPerPass.push_back(0);
    }

    void Run(const FrameGeometry& frame, const uint8_t* wave1, const uint8_t* wave2) {
        std::vector<uint8_t> frameBuffer(FrameBytes(frame));
        // Noted before the loop starts, because ShowFrame compares against them; the pointer is
        // good only while this call's vector lives.
        expectedFrameBuffer_ = frameBuffer.data();
        expectedByteCount_ = FrameBytes(frame);
        frame_loop::RunFrameLoop(frame, wave1, wave2, frameBuffer.data(), Running, *this);
    }

    void Run(const FrameGeometry& frame) {
        const WaveBufferPair& b = WaveBuffersOf(frame);
        Run(frame, b.Buffer1.data(), b.Buffer2.data());
    }

    std::vector<int> FramePasses() const {
        std::vector<int> passes;
        for (const ShownFrame& s : Shown) passes.push_back(s.Pass);
        return passes;
    }

private:
    uint32_t lastReading_ = 0;
    const uint8_t* expectedFrameBuffer_ = nullptr;
    int32_t expectedByteCount_ = 0;
};

TEST(FrameLoop, FirstFrameRunsFromTheFirstToTheLastSumOfItsCorners) {
    // The first byte is 128 because window 1 starts in row 0 of buffer 1 and window 2 in column 0
    // of buffer 2, where the elements are 64 each.
    const struct {
        FrameGeometry frame;
        uint8_t first, last;
    } cases[] = {{kFrame640x480, 128, 120}, {kFrame320x200, 128, 129}};
    for (const auto& c : cases) {
        ScriptedPlatform platform;
        // The loop counts its first interval from 0, so a reading of 40 makes frame 0 due on the
        // very first pass.
        platform.Now = 40;
        std::vector<uint8_t> shown;
        platform.OnShowFrame = [&](int, const uint8_t* bytes) {
            shown.assign(bytes, bytes + FrameBytes(c.frame));
        };
        platform.Run(c.frame);
        ASSERT_EQ(platform.Shown.size(), 1u) << NameOf(c.frame);
        EXPECT_EQ(shown.front(), c.first) << NameOf(c.frame);
        EXPECT_EQ(shown.back(), c.last) << NameOf(c.frame);
    }
}

TEST(FrameLoop, PacesFramesFortyMillisecondsFromTheReadingBeforeComposing) {
    // Each pass takes one reading to decide and, when a frame is due, a second before composing,
    // which starts the next interval. In the last case the frame found due at 40 is timed from 45,
    // so 84 is 39 ms later and too early, while 85 is due.
    const struct {
        const char* name;
        std::vector<uint32_t> readings;
        int passes;
        std::vector<int> framePasses;
    } cases[] = {
        {"first reading 0", {0}, 1, {}},
        {"first reading 39", {39}, 1, {}},
        {"first reading 40", {40, 40}, 1, {0}},
        {"39 ms then 40 ms", {40, 40, 79, 80, 80}, 3, {0, 2}},
        {"counted from the second reading", {40, 45, 84, 85, 90, 129, 130, 130}, 5, {0, 2, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPlatform platform;
        platform.Readings.assign(c.readings.begin(), c.readings.end());
        platform.StopAfterPasses = c.passes;
        platform.Run(kFrame320x200);
        EXPECT_EQ(platform.FramePasses(), c.framePasses);
        EXPECT_TRUE(platform.Readings.empty()) << "readings left over";
        for (int pass = 0; pass < c.passes; ++pass) {
            const bool framed = std::count(c.framePasses.begin(), c.framePasses.end(), pass) > 0;
            EXPECT_EQ(platform.ReadingsPerPass.at(pass), framed ? 2 : 1) << "pass " << pass;
        }
    }
}

TEST(FrameLoop, KeepsItsPaceAcrossTheTickCountWrap) {
    ScriptedPlatform platform;
    // This is far past the initial 0, so pass 0 shows a frame and then every 40th pass does: 0, 40
    // and so on up to 1960 makes 50. Now reaches 0 at pass 1001, and the last frame's tick is 959.
    platform.Now = 0xFFFFFFFFu - 1000;
    platform.ClockStep = 1;
    platform.StopAfterPasses = 2000;
    platform.Run(kFrame320x200);
    ASSERT_EQ(platform.Shown.size(), 50u);
    for (size_t i = 1; i < platform.Shown.size(); ++i)
        EXPECT_EQ(platform.Shown[i].Tick - platform.Shown[i - 1].Tick, 40u) << "frame " << i;
    EXPECT_LT(platform.Shown.back().Tick, platform.Shown.front().Tick) << "never wrapped";
}

TEST(FrameLoop, AfterALongHoldShowsOneFrameAtOnceThenKeepsThePace) {
    const FrameGeometry frame = kFrame320x200;
    const WaveBufferPair& b = WaveBuffersOf(frame);
    ScriptedPlatform platform;
    platform.Now = 1000;
    platform.ClockStep = 1;
    platform.StopAfterPasses = 200;
    const int holdPass = 50;  // e.g. a window drag held by the window manager
    // The jump comes at the end of pass 50, so pass 51 reads 1050 + 5000 + 1 = 6051, which is 5011
    // ms after the frame of pass 40. That is 125 intervals, yet one frame is shown and the next
    // follows 40 passes later, on pass 91.
    platform.OnDoEvents = [&](int pass) {
        if (pass == holdPass) platform.Now += 5000;
    };
    std::map<int, uint64_t> fingerprints;
    platform.OnShowFrame = [&](int number, const uint8_t* bytes) {
        fingerprints[number] = Fingerprint(bytes, FrameBytes(frame));
    };
    platform.Run(frame);

    EXPECT_EQ(platform.FramePasses(), (std::vector<int>{0, 40, 51, 91, 131, 171}));
    // The windows go on from where they stopped: frame 2 is the third frame.
    for (const auto& [number, fingerprint] : fingerprints) {
        const std::vector<uint8_t> expected =
            Composed(frame, MotionOfFrame(frame, number), b.Buffer1.data(), b.Buffer2.data());
        EXPECT_EQ(fingerprint, Fingerprint(expected.data(), expected.size())) << "frame " << number;
    }
}

TEST(FrameLoop, EndsAtTheEndOfThePassThatClearsRunning) {
    // With 1 ms a pass, pass 0 reads 40 and shows a frame, while passes 1 to 4 read 41 to 44 and
    // show none, so the flag is cleared where no frame was due.
    const struct {
        const char* name;
        uint32_t clockStep;
        int passes;
        size_t frames;
    } cases[] = {
        {"every pass a frame", 40, 3, 3},
        {"cleared on a pass without a frame", 1, 5, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPlatform platform;
        platform.Now = 40;
        platform.ClockStep = c.clockStep;
        // Clear Running in the middle of the event processing, as the exit does.
        platform.StopAfterPasses = -1;
        platform.OnDoEvents = [&](int pass) {
            // Passes count from 0, so with c.passes = 3 this happens during pass 2. A later call
            // into the platform would fail its own check on Running.
            if (pass + 1 == c.passes) platform.Running = 0;
        };
        platform.Run(kFrame320x200);
        EXPECT_EQ(platform.Passes, c.passes);
        EXPECT_EQ(platform.Shown.size(), c.frames);
    }
}

// Through the whole cycle of windows, every frame the loop shows is the
// composition of its own motion step, its bytes stay within 2..254, and the
// first frame of the next cycle repeats frame 0.
TEST(FrameLoop, ShowsTheWholeCycleOfFramesInOrder) {
    for (const WindowCycle& c : kWindowCycles) {
        SCOPED_TRACE(NameOf(c.frame));
        const WaveBufferPair& b = WaveBuffersOf(c.frame);
        const int32_t w = c.frame.FrameWidth, h = c.frame.FrameHeight;
        std::map<int, uint64_t> expected;
        // These are the first step, the frames at and just after each window's first turn in
        // either direction, and the last frame before the cycle closes.
        for (int n : {1, w, w + 1, h, h + 1, c.cycle - 1}) {
            const std::vector<uint8_t> bytes =
                Composed(c.frame, MotionOfFrame(c.frame, n), b.Buffer1.data(), b.Buffer2.data());
            expected[n] = Fingerprint(bytes.data(), bytes.size());
        }
        uint64_t firstFrame = 0;
        uint8_t lowest = 255, highest = 0;
        ScriptedPlatform platform;
        platform.Now = 40;
        platform.ClockStep = 40;
        // At 40 ms a pass every pass shows a frame, so the extra pass shows frame number c.cycle,
        // the one that must repeat frame 0.
        platform.StopAfterPasses = c.cycle + 1;
        platform.OnShowFrame = [&](int number, const uint8_t* bytes) {
            const int32_t count = FrameBytes(c.frame);
            // The extremes are taken from every 16th frame, 241 of them at 640x480. Wave bytes run
            // from 1 to 127, so a sum lies in 2..254 and doesn't wrap.
            if (number % 16 == 0) {
                const auto [lo, hi] = std::minmax_element(bytes, bytes + count);
                lowest = std::min(lowest, *lo);
                highest = std::max(highest, *hi);
            }
            if (number == 0) firstFrame = Fingerprint(bytes, count);
            if (number == c.cycle) {
                EXPECT_EQ(Fingerprint(bytes, count), firstFrame);
            }
            const auto it = expected.find(number);
            if (it != expected.end()) {
                EXPECT_EQ(Fingerprint(bytes, count), it->second) << number;
            }
        };
        platform.Run(c.frame);
        EXPECT_EQ(platform.Shown.size(), static_cast<size_t>(c.cycle + 1));
        EXPECT_GE(lowest, 2);
        EXPECT_LE(highest, 254);
    }
}

}  // namespace
