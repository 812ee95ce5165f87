#pragma once
#include <cstdint>
#include <string>

// The window-free decisions of the effect window's set-up.
namespace effect_setup {

enum class DisplayMode {
    Windowed,    // run setting 0: a window 50 pixels wider and higher than the frame
    FullScreen,  // run setting 1: the display switched to the frame size
    Stored,      // anything else: the window keeps its stored sizes
};

DisplayMode DisplayModeOf(int16_t fullscreenSetting);

// The windowed window exceeds the frame by this many pixels each way,
// leaving half of it as a margin on every side of the picture.
constexpr int16_t kWindowedExtraPixels = 50;

// The program's folder, a "\" unless it already ends with one (a drive
// root), and the palette file's name.
std::string PalettePath(const std::string& programFolder, const std::string& paletteFile);

// A screen measure in twips as whole pixels: the quotient rounded to the
// nearest integer, a half to the even neighbour.
int32_t PixelsFromTwips(float twips, float twipsPerPixel);

}  // namespace effect_setup
