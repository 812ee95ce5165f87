/*
 * Compares the background.bmp asset byte for byte with what MakeBackgroundBitmapFile returns, then
 * checks the header fields and the size on their own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "asset_file.h"
#include "background_picture.h"

namespace {
// Takes the highest byte first, so 3E 01 00 00 at `at` gives 0x13E = 318.
uint32_t LittleEndian(const std::vector<uint8_t>& bytes, size_t at, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[at + size_t(i)];
    return value;
}
}  // namespace

TEST(BackgroundPicture, IsWhatItsGeneratorMakes) {
    EXPECT_EQ(ReadAsset("background.bmp"), background_picture::MakeBackgroundBitmapFile())
        << "background.bmp: run the 'assets' target";
}

TEST(BackgroundPicture, IsA318By198TwentyFourBitBitmapFile) {
    const auto file = ReadAsset("background.bmp");
    // Stops here on a short file, since the header reads below go up to byte 33.
    ASSERT_GE(file.size(), 54u);
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    EXPECT_EQ(LittleEndian(file, 2, 4), file.size());
    EXPECT_EQ(LittleEndian(file, 10, 4), 54u);
    EXPECT_EQ(LittleEndian(file, 18, 4), 318u);
    EXPECT_EQ(LittleEndian(file, 22, 4), 198u);
    EXPECT_EQ(LittleEndian(file, 28, 2), 24u);
    EXPECT_EQ(LittleEndian(file, 30, 4), 0u);     // uncompressed
    EXPECT_EQ(file.size(), 54u + 956u * 198u);    // rows padded to four bytes
}
