#include "direct_evaluation.h"

#include <cmath>

// The formulas written out on their own, one double-precision step at a
// time, rather than shared with the fast fill: a slip in either shows up as
// a mismatch.
namespace direct_evaluation {
namespace {

double Coordinate(int32_t index, const FrameGeometry& frame) {
    return static_cast<double>(index) / frame.CoordinateDivisor;
}

uint8_t NearestByte(double v) { return static_cast<uint8_t>(std::lround(v)); }

}  // namespace

uint8_t WaveBuffer1Element(const FrameGeometry& frame, int32_t row, int32_t column) {
    const double x = Coordinate(column, frame), y = Coordinate(row, frame);
    const double d = std::sin(y / 59) * 13 + 47;
    const double p = std::cos(x / d);
    const double e = std::cos(x / 47) + 41;
    const double t = std::sin(y / e);
    return NearestByte((p * 63) * t + 64);
}

uint8_t WaveBuffer2Element(const FrameGeometry& frame, int32_t row, int32_t column) {
    const double x = Coordinate(column, frame), y = Coordinate(row, frame);
    const double d = std::cos(y / 74) * 15 + 37;
    const double p = std::sin(x / d);
    const double e = std::sin(x / 57) * 11 + 31;
    const double t = std::cos(y / e);
    return NearestByte((p * 63) * t + 64);
}

}  // namespace direct_evaluation
