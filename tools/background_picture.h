#pragma once
#include <cstdint>
#include <vector>

// The options window's background: a still of the effect, 318 x 198 pixels,
// cut from the 320 x 200 wave buffers of the programs' own code and coloured
// with the Ondrel palette, as a 24-bit bitmap file.
namespace background_picture {

inline constexpr int kWidth = 318;
inline constexpr int kHeight = 198;

// The whole bitmap file: file header, info header, bottom-up 24-bit rows.
std::vector<uint8_t> MakeBackgroundBitmapFile();

}  // namespace background_picture
