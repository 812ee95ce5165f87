/*
 * Writes 8-bit bitmaps and reads them back as raw bytes, so that the layout is checked without a
 * second bitmap reader. One group of tests covers the contents: headers, palette, zero pixels and
 * the replacing of old files. The other covers what is refused: an empty path is silently skipped,
 * while bad sizes, paths that cannot be opened and failed writes raise a RunTimeError. Files go
 * into the scratch folder of the fixture, apart from the tests of the empty path and the full
 * disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "graphics8/mod_8BitGraphics.h"
#include "scratch_folder.h"
#include "toolkit/run_time_error.h"

using mod_8BitGraphics::Palette;
using mod_8BitGraphics::Write8BitBitmap;

namespace {

// Every byte different from its neighbours, the reserved bytes included.
Palette DistinctPalette() {
    Palette palette;
    // Neighbours differ by 7, so a shifted or swapped byte shows. k * 7 alone would repeat every
    // 256 bytes; k / 256 moves each block on by one, so byte 0 is 1 but byte 256 is 2.
    for (int k = 0; k < mod_8BitGraphics::kPaletteBytes; ++k)
        palette[k] = static_cast<uint8_t>(k * 7 + k / 256 + 1);
    return palette;
}

// Reads a little-endian number by starting at its last byte: 36 04 00 00 in hexadecimal gives
// 0x436 = 1078. An offset beyond the file throws through at().
uint32_t Field(const std::vector<uint8_t>& file, std::size_t offset, int bytes) {
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | file.at(offset + i);
    return value;
}

}  // namespace

using BitmapFile = ScratchFolder;

TEST_F(BitmapFile, HoldsExactlyTheHeadersThePaletteAndZeroPixels) {
    struct Case {
        int16_t width, height;
        uint32_t pixels, length;
    };
    // The length is 14 + 40 bytes of headers, 1024 of palette and one byte per pixel: 1078 + 640 *
    // 480 = 308278, and 1078 + 320 * 200 = 65078.
    const Case cases[] = {{640, 480, 307200, 308278}, {320, 200, 64000, 65078}};
    const Palette palette = DistinctPalette();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const std::string path = PathOf("picture.bmp");
        Write8BitBitmap(path, palette, c.width, c.height);
        const std::vector<uint8_t> file = ReadWholeFile(path);

        // Ends the test on a wrong length, because the checks below index into the file.
        ASSERT_EQ(file.size(), c.length);
        EXPECT_EQ(file[0], 'B');
        EXPECT_EQ(file[1], 'M');
        const struct {
            const char* name;
            std::size_t offset;
            int bytes;
            uint32_t value;
        } fields[] = {
            {"bfSize", 2, 4, c.length},          {"bfReserved1", 6, 2, 0},
            {"bfReserved2", 8, 2, 0},            {"bfOffBits", 10, 4, 1078},
            {"biSize", 14, 4, 40},               {"biWidth", 18, 4, uint32_t(c.width)},
            {"biHeight", 22, 4, uint32_t(c.height)}, {"biPlanes", 26, 2, 1},
            {"biBitCount", 28, 2, 8},            {"biCompression", 30, 4, 0},
            {"biSizeImage", 34, 4, c.pixels},    {"biXPelsPerMeter", 38, 4, 2867},
            {"biYPelsPerMeter", 42, 4, 2867},    {"biClrUsed", 46, 4, 256},
            {"biClrImportant", 50, 4, 256},
        };
        for (const auto& field : fields)
            EXPECT_EQ(Field(file, field.offset, field.bytes), field.value) << field.name;
        EXPECT_TRUE(std::equal(palette.begin(), palette.end(), file.begin() + 54));
        EXPECT_TRUE(std::all_of(file.begin() + 1078, file.end(), [](uint8_t b) { return b == 0; }));
    }
}

TEST_F(BitmapFile, AnAllZeroPaletteIsStillWritten) {
    const std::string path = PathOf("black.bmp");
    Write8BitBitmap(path, Palette{}, 320, 200);
    const std::vector<uint8_t> file = ReadWholeFile(path);
    ASSERT_EQ(file.size(), 65078u);
    EXPECT_TRUE(std::all_of(file.begin() + 54, file.end(), [](uint8_t b) { return b == 0; }));
}

// An empty path means "nothing to write": no error, and nothing appears in
// the folder where a relative path would land.
TEST_F(BitmapFile, EmptyPathWritesNothing) {
    // Counts the entries of the current folder, so nothing else may add or remove files there
    // during the test.
    const auto entries = [] {
        return std::distance(std::filesystem::directory_iterator("."),
                             std::filesystem::directory_iterator());
    };
    const auto before = entries();
    EXPECT_NO_THROW(Write8BitBitmap("", DistinctPalette(), 320, 200));
    EXPECT_EQ(entries(), before);
}

TEST_F(BitmapFile, ReplacesALongerAndAShorterFile) {
    // A new file has 65078 bytes, so one old file is longer and one shorter. The old bytes are
    // 0xAB: a file that was not cut off would have the wrong length, and leftovers among the
    // pixels would not be zero.
    for (std::size_t oldLength : {400000u, 10u}) {
        SCOPED_TRACE(oldLength);
        const std::string path = PathOf("replaced.bmp");
        WriteWholeFile(path, std::vector<uint8_t>(oldLength, 0xAB));
        Write8BitBitmap(path, DistinctPalette(), 320, 200);
        const std::vector<uint8_t> file = ReadWholeFile(path);
        ASSERT_EQ(file.size(), 65078u);
        EXPECT_EQ(Field(file, 2, 4), file.size());
        EXPECT_TRUE(std::all_of(file.begin() + 1078, file.end(), [](uint8_t b) { return b == 0; }));
    }
}

TEST_F(BitmapFile, PathThatCannotBeCreatedRaisesWithThePathAndTheSystemsMessage) {
    // Two ways for opening to fail: a folder already has the file's name, or the parent folder
    // does not exist.
    const std::string folderInTheWay = PathOf("in the way.bmp");
    std::filesystem::create_directory(folderInTheWay);
    const std::string inMissingFolder = PathOf("missing/picture.bmp");
    for (const std::string& path : {folderInTheWay, inMissingFolder}) {
        SCOPED_TRACE(path);
        try {
            Write8BitBitmap(path, DistinctPalette(), 320, 200);
            ADD_FAILURE() << "nothing raised";
        } catch (const toolkit::RunTimeError& error) {
            EXPECT_EQ(error.Operation(), "Open file for writing");
            EXPECT_EQ(error.Path(), path);
            EXPECT_FALSE(error.SystemMessage().empty());
        }
    }
    // The failed attempts must neither remove the folder in the way nor leave a file behind.
    EXPECT_TRUE(std::filesystem::is_directory(folderInTheWay));
    EXPECT_FALSE(Exists(inMissingFolder));
}

// No pixels, or rows that would need a fill to 4 bytes that the file does
// not carry.
TEST_F(BitmapFile, SizesWithoutAWellFormedFileRaiseBeforeAnythingIsWritten) {
    // A row takes one byte per pixel, and widths 321, 322 and 323 leave 1, 2 and 3 bytes over a
    // multiple of 4. The 2 x 2 case has 4 pixels in total, so a check of the total instead of the
    // row would let it pass.
    const struct { int16_t width, height; } sizes[] = {
        {0, 200}, {320, 0}, {-320, 200}, {320, -200}, {321, 200}, {322, 200}, {323, 200}, {2, 2}};
    for (const auto& size : sizes) {
        const std::string path = PathOf("no pixels.bmp");
        EXPECT_THROW(Write8BitBitmap(path, DistinctPalette(), size.width, size.height),
                     toolkit::RunTimeError)
            << size.width << " x " << size.height;
        EXPECT_FALSE(Exists(path));
    }
}

#ifndef _WIN32
// A full disk: the failure surfaces at a write or at the close that flushes,
// and either way it is raised, never taken for success.
TEST_F(BitmapFile, AFullDiskRaises) {
    try {
        // This device can be opened but refuses the data as if no space were left, so the error
        // arises after the opening.
        Write8BitBitmap("/dev/full", DistinctPalette(), 320, 200);
        FAIL() << "nothing raised";
    } catch (const toolkit::RunTimeError& error) {
        EXPECT_EQ(error.Path(), "/dev/full");
        EXPECT_FALSE(error.SystemMessage().empty());
    }
}
#endif
