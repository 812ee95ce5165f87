#include "palette_recipes.h"

#include <algorithm>
#include <cmath>

namespace palette_recipes {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kFirstShown = 2;   // 1 + 1
constexpr int kLastShown = 254;  // 127 + 127

struct Rgb {
    double R, G, B;
};

// Position of an entry within the shown range, 0 at entry 2 and 1 at entry
// 254; the unused entries take the colour of the nearest shown one.
double ShownPosition(int entry) {
    const int clamped = std::clamp(entry, kFirstShown, kLastShown);
    return double(clamped - kFirstShown) / double(kLastShown - kFirstShown);
}

uint8_t ToByte(double value) {
    return uint8_t(std::lround(std::clamp(value, 0.0, 255.0)));
}

PaletteBytes FromFunction(Rgb (*colourAt)(double)) {
    PaletteBytes bytes{};
    for (int entry = 0; entry < 256; ++entry) {
        const Rgb c = colourAt(ShownPosition(entry));
        bytes[4 * entry + 0] = ToByte(c.B);
        bytes[4 * entry + 1] = ToByte(c.G);
        bytes[4 * entry + 2] = ToByte(c.R);
        bytes[4 * entry + 3] = 0;
    }
    return bytes;
}

// Cosine easing between two key colours: the ramp has no visible kinks at the
// keys, which would show as hard contour lines in the effect.
Rgb Blend(const Rgb& a, const Rgb& b, double f) {
    const double e = 0.5 - 0.5 * std::cos(kPi * f);
    return {a.R + (b.R - a.R) * e, a.G + (b.G - a.G) * e, a.B + (b.B - a.B) * e};
}

// Runs through the keys from first to last and back, `cycles` times over the
// range: the colour is continuous everywhere, so the plasma shows no seams.
template <size_t N>
Rgb PingPong(const std::array<Rgb, N>& keys, double cycles, double t) {
    double phase = std::fmod(t * cycles, 1.0);
    if (t > 0.0 && phase == 0.0) phase = 1.0;
    const double s = phase < 0.5 ? phase * 2.0 : (1.0 - phase) * 2.0;  // 0..1..0
    const double along = s * double(N - 1);
    const size_t k = std::min(size_t(along), N - 2);
    return Blend(keys[k], keys[k + 1], along - double(k));
}

// Runs through the keys in a closed loop, `cycles` times over the range.
template <size_t N>
Rgb Loop(const std::array<Rgb, N>& keys, double cycles, double t) {
    const double along = std::fmod(t * cycles, 1.0) * double(N);
    const size_t k = std::min(size_t(along), N - 1);
    return Blend(keys[k], keys[(k + 1) % N], along - double(k));
}

Rgb OrangeAt(double t) {
    static const std::array<Rgb, 5> keys{{{48, 6, 0}, {170, 34, 0}, {240, 110, 8},
                                          {255, 170, 40}, {255, 232, 150}}};
    return PingPong(keys, 2.0, t);
}

Rgb IceBlueAt(double t) {
    static const std::array<Rgb, 5> keys{{{2, 8, 40}, {10, 52, 120}, {44, 132, 205},
                                          {150, 212, 245}, {240, 250, 255}}};
    return PingPong(keys, 2.0, t);
}

Rgb WeirdAt(double t) {
    const double turn = 2.0 * kPi * t;
    return {127.5 + 127.5 * std::sin(3.0 * turn),
            127.5 + 127.5 * std::sin(5.0 * turn + 2.0),
            127.5 + 127.5 * std::sin(7.0 * turn + 4.0)};
}

Rgb OndrelAt(double t) {
    static const std::array<Rgb, 5> keys{{{60, 0, 100}, {200, 20, 160}, {255, 120, 90},
                                          {255, 205, 50}, {90, 10, 70}}};
    return Loop(keys, 2.0, t);
}

}  // namespace

PaletteBytes Orange() { return FromFunction(OrangeAt); }
PaletteBytes IceBlue() { return FromFunction(IceBlueAt); }
PaletteBytes Weird() { return FromFunction(WeirdAt); }
PaletteBytes Ondrel() { return FromFunction(OndrelAt); }

const std::vector<Recipe>& AllRecipes() {
    static const std::vector<Recipe> recipes{{"Orange.pal", Orange},
                                             {"Weird.pal", Weird},
                                             {"Ice Blue.pal", IceBlue},
                                             {"Ondrel.pal", Ondrel}};
    return recipes;
}

}  // namespace palette_recipes
