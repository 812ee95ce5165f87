/*
 * Stateless calculations for the effect window's Load: choosing the display mode, building the
 * palette's path and turning twips into pixels.
 */
#include "effect/effect_setup.h"

#include <cmath>

namespace effect_setup {

DisplayMode DisplayModeOf(int16_t fullscreenSetting) {
    switch (fullscreenSetting) {
        case 0: return DisplayMode::Windowed;
        case 1: return DisplayMode::FullScreen;
        default: return DisplayMode::Stored;
    }
}

std::string PalettePath(const std::string& programFolder, const std::string& paletteFile) {
    std::string path = programFolder;
    // The empty test comes first because back() on an empty string is undefined; an empty folder
    // therefore yields a path starting with the backslash.
    if (path.empty() || path.back() != '\\') path += '\\';
    return path + paletteFile;
}

int32_t PixelsFromTwips(float twips, float twipsPerPixel) {
    // nearbyint rounds in the default mode, to nearest with halves to even.
    return static_cast<int32_t>(
        std::nearbyint(static_cast<double>(twips) / static_cast<double>(twipsPerPixel)));
}

}  // namespace effect_setup
