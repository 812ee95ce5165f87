#include "effect/wave_buffers.h"

#include <cmath>
#include <cstddef>

// Every element is v = (p * 63) * t + 64 rounded to the nearest integer, where
// p is a cosine or sine of X / d (d depends on the row only) and t a sine or
// cosine of Y / e (e depends on the column only). No v lies within 5e-8 of a
// half-integer, so any evaluation of v whose error stays far below that
// stores the same bytes as the formulas evaluated step by step.
//
// The fast fill therefore walks the angles by rotation instead of calling
// sine and cosine per element: along a row, X / d grows by the same step
// (1 / CoordinateDivisor) / d from column to column, and down a column Y / e
// grows by (1 / CoordinateDivisor) / e from row to row. Each walk keeps the
// pair (cos, sin) of its angle and multiplies it by the pair of the step.
// Every kReseedInterval steps the pair is taken afresh from the library's
// sine and cosine of the angle computed exactly as the formulas compute it.
//
// Drift bound: one rotation of a unit pair rounds two products and one sum
// per component (at most 3.3e-16) and carries the step pair's own error (at
// most 1 ulp per component, 2.2e-16 together), so each of the at most 63
// steps between seeds adds below 5.5e-16 and p and t drift below 3.5e-14.
// The walked angle differs from the formulas' rounded X / d (or Y / e) by
// the step's rounding times 63 steps plus that final rounding: below 3e-15
// for angles under 25 radians. So p and t each lie within 4e-14 of the
// formulas' values, and v within 63 * 8e-14 + 2 ulp of 64 < 6e-12 (the worst
// seen over both frame sizes is 4.5e-13): about ten thousand times inside the
// 5e-8 margin, so the bytes are identical. The test comparing every element
// of both frame sizes with the direct evaluation is the proof.
namespace wave_buffers {
namespace {

constexpr int32_t kReseedInterval = 64;

struct Rotation {
    double Cos, Sin;
};

Rotation RotationOf(double angle) { return {std::cos(angle), std::sin(angle)}; }

// (a.Cos + i a.Sin) * (b.Cos + i b.Sin)
Rotation Rotate(Rotation a, Rotation b) {
    return {a.Cos * b.Cos - a.Sin * b.Sin, a.Sin * b.Cos + a.Cos * b.Sin};
}

uint8_t NearestByte(double v) {
    // v lies between 1 and 127 and never near a half-integer.
    return static_cast<uint8_t>(static_cast<int32_t>(v + 0.5));
}

double Coordinate(int32_t index, const FrameGeometry& frame) {
    return static_cast<double>(index) / frame.CoordinateDivisor;
}

// What distinguishes the two buffers: the row term d, the column term e, and
// which component of each angle's pair the formula takes.
struct WaveFormula {
    double (*RowDenominator)(double y);     // d, from Y alone
    double (*ColumnDenominator)(double x);  // e, from X alone
    bool PIsSine;                           // p = sin(X / d) rather than cos
    bool TIsSine;                           // t = sin(Y / e) rather than cos
};

double Buffer1RowDenominator(double y) { return std::sin(y / 59) * 13 + 47; }
double Buffer1ColumnDenominator(double x) { return std::cos(x / 47) + 41; }
double Buffer2RowDenominator(double y) { return std::cos(y / 74) * 15 + 37; }
double Buffer2ColumnDenominator(double x) { return std::sin(x / 57) * 11 + 31; }

constexpr WaveFormula kBuffer1{Buffer1RowDenominator, Buffer1ColumnDenominator, false, true};
constexpr WaveFormula kBuffer2{Buffer2RowDenominator, Buffer2ColumnDenominator, true, false};

double Component(Rotation rotation, bool sine) { return sine ? rotation.Sin : rotation.Cos; }

void FillBuffer(const FrameGeometry& frame, const WaveFormula& formula, ByteArray& buffer) {
    const int32_t rows = 2 * frame.FrameHeight;
    const int32_t columns = 2 * frame.FrameWidth;
    const double coordinateStep = 1.0 / frame.CoordinateDivisor;
    buffer = ByteArray(static_cast<size_t>(rows) * columns);

    // Per column: e, the step of Y / e from one row to the next, and the
    // pair of the current row's angle Y / e.
    std::vector<double> columnDenominator(columns);
    std::vector<Rotation> columnStep(columns), columnAngle(columns);
    for (int32_t c = 0; c < columns; ++c) {
        columnDenominator[c] = formula.ColumnDenominator(Coordinate(c, frame));
        columnStep[c] = RotationOf(coordinateStep / columnDenominator[c]);
    }
    std::vector<double> t(columns);

    uint8_t* out = buffer.data();
    for (int32_t r = 0; r < rows; ++r) {
        const double y = Coordinate(r, frame);
        if (r % kReseedInterval == 0) {
            for (int32_t c = 0; c < columns; ++c)
                columnAngle[c] = RotationOf(y / columnDenominator[c]);
        } else {
            for (int32_t c = 0; c < columns; ++c)
                columnAngle[c] = Rotate(columnAngle[c], columnStep[c]);
        }
        for (int32_t c = 0; c < columns; ++c) t[c] = Component(columnAngle[c], formula.TIsSine);

        const double d = formula.RowDenominator(y);
        const Rotation rowStep = RotationOf(coordinateStep / d);
        Rotation rowAngle{};
        for (int32_t c = 0; c < columns; ++c) {
            if (c % kReseedInterval == 0)
                rowAngle = RotationOf(Coordinate(c, frame) / d);
            else
                rowAngle = Rotate(rowAngle, rowStep);
            const double p = Component(rowAngle, formula.PIsSine);
            *out++ = NearestByte((p * 63) * t[c] + 64);
        }
    }
}

}  // namespace

void ComputeWaveBuffer1(const FrameGeometry& frame, ByteArray& buffer) {
    FillBuffer(frame, kBuffer1, buffer);
}

void ComputeWaveBuffer2(const FrameGeometry& frame, ByteArray& buffer) {
    FillBuffer(frame, kBuffer2, buffer);
}

}  // namespace wave_buffers
