/*
 * Checks both wave buffers at both frame sizes against fixed element values and totals, against
 * direct_evaluation, and against properties of the formulas such as their range and edges. The
 * tests share the pairs that WaveBuffersOf keeps, while DiscardEarlierContents also calls the two
 * fills itself to start from used arrays. Elements are looked up through At, whose row stride
 * comes from Columns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

#include "direct_evaluation.h"
#include "effect/wave_buffers.h"
#include "effect_test_buffers.h"

using wave_buffers::ByteArray;

namespace {

const FrameGeometry kBothFrames[] = {kFrame640x480, kFrame320x200};

int32_t Columns(const FrameGeometry& frame) { return 2 * frame.FrameWidth; }
int32_t Rows(const FrameGeometry& frame) { return 2 * frame.FrameHeight; }

uint8_t At(const ByteArray& buffer, const FrameGeometry& frame, int32_t row, int32_t column) {
    return buffer.at(static_cast<size_t>(row) * Columns(frame) + column);
}

TEST(WaveBuffers, HoldFourTimesTheFrameSize) {
    for (const FrameGeometry& frame : kBothFrames) {
        const WaveBufferPair& buffers = WaveBuffersOf(frame);
        const size_t expected = 4u * frame.FrameWidth * frame.FrameHeight;
        EXPECT_EQ(buffers.Buffer1.size(), expected) << NameOf(frame);
        EXPECT_EQ(buffers.Buffer2.size(), expected) << NameOf(frame);
    }
}

TEST(WaveBuffers, DiscardEarlierContents) {
    // One array is shorter and one longer than the 256000 bytes needed, so growing and shrinking
    // are both tried. The filler 0xFF is above the highest wave value, 127, so a leftover byte
    // can't pass for a result.
    ByteArray buffer1(10, 0xFF), buffer2(5'000'000, 0xFF);
    wave_buffers::ComputeWaveBuffer1(kFrame320x200, buffer1);
    wave_buffers::ComputeWaveBuffer2(kFrame320x200, buffer2);
    EXPECT_EQ(buffer1, WaveBuffersOf(kFrame320x200).Buffer1);
    EXPECT_EQ(buffer2, WaveBuffersOf(kFrame320x200).Buffer2);
}

TEST(WaveBuffers, MatchTheReferenceElements) {
    struct Case {
        FrameGeometry frame;
        int32_t row, column;
        uint8_t buffer1, buffer2;
    };
    const Case cases[] = {
        {kFrame640x480, 0, 0, 64, 64},      {kFrame640x480, 0, 1, 64, 65},
        {kFrame640x480, 1, 0, 65, 64},      {kFrame640x480, 0, 1279, 64, 47},
        {kFrame640x480, 959, 0, 7, 64},     {kFrame640x480, 50, 100, 85, 106},
        {kFrame640x480, 480, 640, 90, 12},  {kFrame640x480, 959, 1279, 77, 63},
        {kFrame320x200, 0, 0, 64, 64},      {kFrame320x200, 0, 1, 64, 65},
        {kFrame320x200, 1, 0, 65, 64},      {kFrame320x200, 0, 639, 64, 47},
        {kFrame320x200, 399, 0, 59, 64},    {kFrame320x200, 50, 100, 53, 84},
        {kFrame320x200, 200, 320, 31, 41},  {kFrame320x200, 399, 639, 54, 103},
    };
    for (const Case& c : cases) {
        const WaveBufferPair& buffers = WaveBuffersOf(c.frame);
        SCOPED_TRACE(testing::Message() << NameOf(c.frame) << " row " << c.row << " column "
                                        << c.column);
        EXPECT_EQ(At(buffers.Buffer1, c.frame, c.row, c.column), c.buffer1);
        EXPECT_EQ(At(buffers.Buffer2, c.frame, c.row, c.column), c.buffer2);
        // The direct evaluation is held to the same fixed values, because a later test uses it to
        // judge every element.
        EXPECT_EQ(direct_evaluation::WaveBuffer1Element(c.frame, c.row, c.column), c.buffer1);
        EXPECT_EQ(direct_evaluation::WaveBuffer2Element(c.frame, c.row, c.column), c.buffer2);
    }
}

TEST(WaveBuffers, SumToTheReferenceTotals) {
    struct Case {
        FrameGeometry frame;
        uint64_t sum1, sum2;
    };
    const Case cases[] = {
        {kFrame640x480, 79'582'170, 79'308'651},
        {kFrame320x200, 16'348'906, 16'401'259},
    };
    for (const Case& c : cases) {
        const WaveBufferPair& buffers = WaveBuffersOf(c.frame);
        // The uint64_t start value sets the type of the running sum; a uint8_t one would wrap. The
        // totals average near the formulas' midpoint of 64: 79582170 / 1228800 is about 64.8.
        EXPECT_EQ(std::accumulate(buffers.Buffer1.begin(), buffers.Buffer1.end(), uint64_t{0}),
                  c.sum1)
            << NameOf(c.frame);
        EXPECT_EQ(std::accumulate(buffers.Buffer2.begin(), buffers.Buffer2.end(), uint64_t{0}),
                  c.sum2)
            << NameOf(c.frame);
    }
}

// Each formula is 64 plus 63 times two factors between -1 and 1, so 1 and 127 are its bounds, and
// both must really occur.
TEST(WaveBuffers, SpanExactlyOneTo127) {
    for (const FrameGeometry& frame : kBothFrames) {
        const WaveBufferPair& buffers = WaveBuffersOf(frame);
        for (const ByteArray* buffer : {&buffers.Buffer1, &buffers.Buffer2}) {
            const auto [lowest, highest] = std::minmax_element(buffer->begin(), buffer->end());
            EXPECT_EQ(*lowest, 1) << NameOf(frame);
            EXPECT_EQ(*highest, 127) << NameOf(frame);
        }
    }
}

// The fast fill walks its angles by rotation; this is the proof that it
// stores exactly the bytes of the formulas evaluated step by step.
TEST(WaveBuffers, EqualTheDirectEvaluationEverywhere) {
    for (const FrameGeometry& frame : kBothFrames) {
        const WaveBufferPair& buffers = WaveBuffersOf(frame);
        // Each comparison adds 0 or 1, so a bad fill gives one failure with a count instead of up
        // to 1228800 messages per buffer.
        int64_t mismatches1 = 0, mismatches2 = 0;
        for (int32_t r = 0; r < Rows(frame); ++r) {
            for (int32_t c = 0; c < Columns(frame); ++c) {
                mismatches1 += At(buffers.Buffer1, frame, r, c) !=
                               direct_evaluation::WaveBuffer1Element(frame, r, c);
                mismatches2 += At(buffers.Buffer2, frame, r, c) !=
                               direct_evaluation::WaveBuffer2Element(frame, r, c);
            }
        }
        EXPECT_EQ(mismatches1, 0) << NameOf(frame);
        EXPECT_EQ(mismatches2, 0) << NameOf(frame);
    }
}

TEST(WaveBuffers, SmallFrameIsEveryOtherElementOfTheLarge) {
    const WaveBufferPair& large = WaveBuffersOf(kFrame640x480);
    const WaveBufferPair& small = WaveBuffersOf(kFrame320x200);
    int64_t mismatches1 = 0, mismatches2 = 0;
    // Small element (50, 100) must equal large element (100, 200). An index is divided by
    // CoordinateDivisor before use, so this depends on the large frame's divisor being twice the
    // small one's.
    for (int32_t r = 0; r < Rows(kFrame320x200); ++r) {
        for (int32_t c = 0; c < Columns(kFrame320x200); ++c) {
            mismatches1 += At(small.Buffer1, kFrame320x200, r, c) !=
                           At(large.Buffer1, kFrame640x480, 2 * r, 2 * c);
            mismatches2 += At(small.Buffer2, kFrame320x200, r, c) !=
                           At(large.Buffer2, kFrame640x480, 2 * r, 2 * c);
        }
    }
    EXPECT_EQ(mismatches1, 0);
    EXPECT_EQ(mismatches2, 0);
}

// Along the first row and column one factor of each formula is 0 or 1.
TEST(WaveBuffers, FollowTheirClosedFormsOnTheEdges) {
    for (const FrameGeometry& frame : kBothFrames) {
        SCOPED_TRACE(NameOf(frame));
        const WaveBufferPair& buffers = WaveBuffersOf(frame);
        const double divisor = frame.CoordinateDivisor;
        for (int32_t c = 0; c < Columns(frame); ++c) {
            // Row 0 has y = 0: in buffer 1 the factor sin(y / e) is 0, leaving 64, while in buffer
            // 2 d is 15 + 37 = 52 and cos(y / e) is 1.
            ASSERT_EQ(At(buffers.Buffer1, frame, 0, c), 64) << "column " << c;
            const double x = c / divisor;
            ASSERT_EQ(At(buffers.Buffer2, frame, 0, c), std::lround(63 * std::sin(x / 52) + 64))
                << "column " << c;
        }
        for (int32_t r = 0; r < Rows(frame); ++r) {
            // Column 0 has x = 0: in buffer 2 the factor sin(x / d) is 0, leaving 64, while in
            // buffer 1 cos(x / d) is 1 and e is 1 + 41 = 42.
            ASSERT_EQ(At(buffers.Buffer2, frame, r, 0), 64) << "row " << r;
            const double y = r / divisor;
            ASSERT_EQ(At(buffers.Buffer1, frame, r, 0), std::lround(63 * std::sin(y / 42) + 64))
                << "row " << r;
        }
    }
}

}  // namespace
