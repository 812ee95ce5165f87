#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "graphics8/mod_8BitGraphics.h"
#include "toolkit/file_access.h"
#include "toolkit/run_time_error.h"

namespace mod_8BitGraphics {

namespace {

constexpr uint32_t kFileHeaderBytes = 14;
constexpr uint32_t kInfoHeaderBytes = 40;
// Where the pixels begin: both headers and the 256-entry colour table.
constexpr uint32_t kPixelOffset = 1078;
static_assert(kPixelOffset == kFileHeaderBytes + kInfoHeaderBytes + kPaletteBytes);
// About 72.8 dots per inch, in both directions.
constexpr int32_t kPixelsPerMetre = 2867;
constexpr uint32_t kUncompressed = 0;  // BI_RGB
constexpr uint32_t kColoursUsed = 256;

// The two headers as the file holds them: little-endian fields one after
// the other, the 14-byte file header with no fill before bfSize.
class HeaderBytes {
public:
    void Put16(uint16_t value) {
        Put(value & 0xFF);
        Put(value >> 8);
    }
    void Put32(uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) Put((value >> shift) & 0xFF);
    }
    const uint8_t* Data() const { return bytes_.data(); }
    std::size_t Size() const { return size_; }

private:
    void Put(uint32_t byte) { bytes_[size_++] = static_cast<uint8_t>(byte); }
    std::array<uint8_t, kFileHeaderBytes + kInfoHeaderBytes> bytes_{};
    std::size_t size_ = 0;
};

}  // namespace

void Write8BitBitmap(const std::string& path, const Palette& palette, const int16_t& width,
                     const int16_t& height) {
    if (path.empty()) return;
    // The callers pass the frame size; a size of no pixels or fewer has no
    // bitmap, and must not reach the pixel count below as a huge length.
    // Rows are written without fill, which the format allows only for widths
    // that are a multiple of 4 (both frame widths are).
    if (width <= 0 || height <= 0 || width % 4 != 0)
        throw toolkit::RunTimeError("Write 8-bit bitmap", path,
                                    "Invalid picture size " + std::to_string(width) + " x " +
                                        std::to_string(height));

    // Sign-extended to 32 bits first: 640 x 480 is beyond the 16-bit range.
    const int32_t pixelCount = int32_t{width} * int32_t{height};
    const uint32_t fileLength = static_cast<uint32_t>(pixelCount) + kPixelOffset;

    HeaderBytes headers;
    headers.Put16(0x4D42);  // "BM"
    headers.Put32(fileLength);
    headers.Put16(0);
    headers.Put16(0);
    headers.Put32(kPixelOffset);
    headers.Put32(kInfoHeaderBytes);
    headers.Put32(static_cast<uint32_t>(int32_t{width}));
    headers.Put32(static_cast<uint32_t>(int32_t{height}));  // positive: bottom row first
    headers.Put16(1);                                        // planes
    headers.Put16(8);                                        // bits per pixel
    headers.Put32(kUncompressed);
    headers.Put32(static_cast<uint32_t>(pixelCount));
    headers.Put32(static_cast<uint32_t>(kPixelsPerMetre));
    headers.Put32(static_cast<uint32_t>(kPixelsPerMetre));
    headers.Put32(kColoursUsed);
    headers.Put32(kColoursUsed);

    const int fileNumber = toolkit::FreeFile();
    toolkit::OpenForWriting(fileNumber, path);
    toolkit::WriteBytes(fileNumber, headers.Data(), headers.Size());
    toolkit::WriteBytes(fileNumber, palette.data(), palette.size());

    std::vector<uint8_t> pixels;
    try {
        pixels.resize(static_cast<std::size_t>(pixelCount));  // all palette index 0
    } catch (const std::bad_alloc&) {
        toolkit::CloseFile(fileNumber);
        throw toolkit::RunTimeError("Allocate the bitmap's pixels", path, "Out of memory");
    }
    toolkit::WriteBytes(fileNumber, pixels.data(), pixels.size());
    toolkit::CloseFile(fileNumber);
}

}  // namespace mod_8BitGraphics
