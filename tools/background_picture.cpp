#include "background_picture.h"

#include "effect/wave_buffers.h"
#include "palette_recipes.h"

namespace background_picture {
namespace {

// Where the two windows stand in their buffers for this still: far enough
// apart that the two wave patterns cross rather than line up.
constexpr int kWindow1X = 200, kWindow1Y = 40;
constexpr int kWindow2X = 60, kWindow2Y = 150;

void PutLittleEndian(std::vector<uint8_t>& out, uint32_t value, int byteCount) {
    for (int i = 0; i < byteCount; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> MakeBackgroundBitmapFile() {
    const FrameGeometry frame = kFrame320x200;
    wave_buffers::ByteArray wave1, wave2;
    wave_buffers::ComputeWaveBuffer1(frame, wave1);
    wave_buffers::ComputeWaveBuffer2(frame, wave2);
    const int bufferWidth = 2 * frame.FrameWidth;
    const auto palette = palette_recipes::Ondrel();

    const uint32_t rowBytes = (uint32_t(kWidth) * 3 + 3) & ~3u;
    const uint32_t pixelBytes = rowBytes * uint32_t(kHeight);
    const uint32_t headerBytes = 14 + 40;

    std::vector<uint8_t> file;
    file.reserve(headerBytes + pixelBytes);
    file.push_back('B');
    file.push_back('M');
    PutLittleEndian(file, headerBytes + pixelBytes, 4);
    PutLittleEndian(file, 0, 4);  // reserved
    PutLittleEndian(file, headerBytes, 4);
    PutLittleEndian(file, 40, 4);  // BITMAPINFOHEADER
    PutLittleEndian(file, uint32_t(kWidth), 4);
    PutLittleEndian(file, uint32_t(kHeight), 4);  // positive: bottom-up rows
    PutLittleEndian(file, 1, 2);                  // planes
    PutLittleEndian(file, 24, 2);                 // bits per pixel
    PutLittleEndian(file, 0, 4);                  // BI_RGB
    PutLittleEndian(file, pixelBytes, 4);
    PutLittleEndian(file, 2835, 4);  // 72 dots per inch
    PutLittleEndian(file, 2835, 4);
    PutLittleEndian(file, 0, 4);
    PutLittleEndian(file, 0, 4);

    for (int y = kHeight - 1; y >= 0; --y) {
        for (int x = 0; x < kWidth; ++x) {
            const uint8_t index =
                uint8_t(wave1[size_t((y + kWindow1Y) * bufferWidth + x + kWindow1X)] +
                        wave2[size_t((y + kWindow2Y) * bufferWidth + x + kWindow2X)]);
            // Palette entries are blue, green, red: the order of a 24-bit pixel.
            file.insert(file.end(), palette.begin() + 4 * index, palette.begin() + 4 * index + 3);
        }
        file.insert(file.end(), rowBytes - uint32_t(kWidth) * 3, uint8_t(0));
    }
    return file;
}

}  // namespace background_picture
