#pragma once
#include <array>
#include <cstdint>
#include <string>

// 8-bit graphics: a palette file to an 8-bit paletted picture by way of a
// temporary bitmap file, and the display resolution switch.
namespace toolkit {
class PictureBox;
}

namespace mod_8BitGraphics {

// 256 entries of blue, green, red, reserved: a bitmap colour table.
constexpr int kPaletteBytes = 1024;
using Palette = std::array<uint8_t, kPaletteBytes>;

// Gives picture an 8-bit paletted picture of width x height pixels whose
// colours come from the palette file (Windows only: it loads a picture).
void Make8BitPicture(const std::string& palettePath, toolkit::PictureBox& picture,
                     const int16_t& width, const int16_t& height);

// Writes an uncompressed 8-bit bitmap file with the palette as its colour
// table and every pixel 0. An empty path writes nothing. The width must be
// a positive multiple of 4 and the height positive; any other size raises
// the run-time error before the file is made.
void Write8BitBitmap(const std::string& path, const Palette& palette,
                     const int16_t& width, const int16_t& height);

// Switches the display to width x height pixels, at once and without
// storing the change; reports nothing.
void ChangeScreenResolution(const int32_t& width, const int32_t& height);

}  // namespace mod_8BitGraphics
