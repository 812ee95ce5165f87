/*
 * Checks the picture that Make8BitPicture puts into a picture box, by reading the bitmap's section
 * and colour table back from GDI. Most of the work runs through MakeFrom, which prepares the
 * palette file, makes the picture, checks the files left on disk and returns the facts for the
 * test to compare. The last two tests take the failure paths, where a RunTimeError must carry the
 * path and a system message.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "graphics8/mod_8BitGraphics.h"
#include "picture_test_support.h"
#include "scratch_folder.h"
#include "toolkit/run_time_error.h"
#include "toolkit/win32/picture.h"
#include "toolkit/win32/picture_box.h"
#include "toolkit/win32/system_message.h"

using mod_8BitGraphics::Make8BitPicture;

namespace {

// Within a run of 256 bytes no value repeats, because 13 is odd, and k / 256 shifts each later run
// by one: byte 0 is 3, byte 1 is 16 and byte 256 is 4. Colours read from a wrong offset therefore
// don't match.
std::vector<uint8_t> DistinctBytes(std::size_t count) {
    std::vector<uint8_t> bytes(count);
    for (std::size_t k = 0; k < count; ++k) bytes[k] = static_cast<uint8_t>(k * 13 + k / 256 + 3);
    return bytes;
}

// The picture's colour table as 1,024 bytes in file order.
std::vector<uint8_t> ColourTableBytes(const PictureFacts& facts) {
    // An RGBQUAD is four bytes, so 256 entries give the 1,024 bytes without any conversion.
    const auto* first = reinterpret_cast<const uint8_t*>(facts.colours.data());
    return {first, first + 1024};
}

}  // namespace

class Picture8Bit : public ScratchFolder {
protected:
    // Makes the picture from a palette file holding the given bytes (none:
    // no file), checks what it leaves behind, and returns the picture's facts.
    PictureFacts MakeFrom(const std::optional<std::vector<uint8_t>>& fileBytes, int16_t width,
                          int16_t height) {
        const std::string path = PathOf("Test.pal");
        // Cases within a test share this path, so the file of the case before must be removed when
        // none is wanted.
        if (fileBytes) WriteWholeFile(path, *fileBytes);
        else std::filesystem::remove(path);
        Make8BitPicture(path, box_, width, height);

        EXPECT_FALSE(Exists(path + ".tmp"));
        if (fileBytes) EXPECT_EQ(ReadWholeFile(path), *fileBytes) << "the palette file changed";
        else EXPECT_FALSE(Exists(path)) << "a missing palette file was created";
        EXPECT_TRUE(box_.GetPicture());
        // The facts' bmBits points into the bitmap that box_ holds, so read the pixels before
        // making another picture.
        return FactsOf(box_.GetPicture().Handle());
    }

    // Kept between the MakeFrom calls of one test, so later pictures replace earlier ones. Each
    // test gets a new fixture and so starts with an empty box.
    toolkit::PictureBox box_;
};

TEST_F(Picture8Bit, IsAnEightBitSectionOfTheRequestedSize) {
    const struct { int16_t width, height; } sizes[] = {{640, 480}, {320, 200}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        const PictureFacts facts = MakeFrom(DistinctBytes(1024), size.width, size.height);
        EXPECT_EQ(facts.objectBytes, int(sizeof(DIBSECTION)));
        EXPECT_EQ(facts.section.dsBm.bmWidth, size.width);
        EXPECT_EQ(facts.section.dsBm.bmHeight, size.height);
        EXPECT_EQ(facts.section.dsBm.bmBitsPixel, 8);
        // DIB rows are padded to multiples of four bytes. Both widths are such multiples, so a row
        // is exactly width bytes and the pixels can be scanned below as one block; a width of 321
        // would need 324.
        EXPECT_EQ(facts.section.dsBm.bmWidthBytes, size.width);
        EXPECT_EQ(facts.section.dsBmih.biBitCount, 8);
        EXPECT_EQ(facts.colourCount, 256u);
        const auto* pixels = static_cast<const uint8_t*>(facts.section.dsBm.bmBits);
        ASSERT_NE(pixels, nullptr);
        EXPECT_TRUE(std::all_of(pixels, pixels + size.width * size.height,
                                [](uint8_t b) { return b == 0; }));
    }
}

// The picture's colour table is the palette file's first 1,024 bytes, with
// zeros wherever the file ends early.
TEST_F(Picture8Bit, TakesItsColoursFromThePaletteFile) {
    const std::vector<uint8_t> full = DistinctBytes(1024);
    // Ten bytes fill entries 0 and 1 and the blue and green of entry 2; the rest must come out as
    // zero.
    std::vector<uint8_t> tenBytesThenZeros = DistinctBytes(10);
    tenBytesThenZeros.resize(1024, 0);
    const std::vector<uint8_t> longer = DistinctBytes(1500);
    const struct {
        const char* name;
        std::optional<std::vector<uint8_t>> file;
        std::vector<uint8_t> colours;
    } cases[] = {
        {"exactly 1,024 bytes", full, full},
        // Read right after a full one: each call starts from zeros.
        {"10 bytes", DistinctBytes(10), tenBytesThenZeros},
        {"longer than 1,024 bytes", longer, {longer.begin(), longer.begin() + 1024}},
        {"missing", std::nullopt, std::vector<uint8_t>(1024, 0)},
        {"empty", std::vector<uint8_t>{}, std::vector<uint8_t>(1024, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Byte for byte, the reserved byte of each entry included.
        EXPECT_EQ(ColourTableBytes(MakeFrom(c.file, 320, 200)), c.colours);
    }
}

TEST_F(Picture8Bit, FolderAsPalettePathRaisesAndWritesNoTemporaryFile) {
    const std::string folder = PathOf("no palette chosen");
    std::filesystem::create_directory(folder);
    try {
        Make8BitPicture(folder, box_, 320, 200);
        FAIL() << "nothing raised";
    } catch (const toolkit::RunTimeError& error) {
        EXPECT_EQ(error.Path(), folder);
        EXPECT_FALSE(error.SystemMessage().empty());
    }
    EXPECT_FALSE(Exists(folder + ".tmp"));
    // The box had no picture before the call, and the failure must not leave one in it.
    EXPECT_FALSE(box_.GetPicture());
}

TEST_F(Picture8Bit, AFileThatIsNoBitmapRaisesWithTheSystemsMessage) {
    const std::string path = PathOf("not a bitmap.tmp");
    // The data starts with 3 and 16 instead of the letters BM that open a bitmap file.
    WriteWholeFile(path, DistinctBytes(2000));
    try {
        toolkit::LoadPicture(path);
        FAIL() << "nothing raised";
    } catch (const toolkit::RunTimeError& error) {
        EXPECT_EQ(error.Operation(), "Load picture");
        EXPECT_EQ(error.Path(), path);
        // The wording depends on the system's language, so the test only rules out the success
        // text, which would appear if the error code were lost before the message was made.
        EXPECT_NE(error.SystemMessage(), toolkit::SystemMessage(ERROR_SUCCESS));
    }
}
