#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "graphics8/mod_8BitGraphics.h"
#include "picture_test_support.h"
#include "scratch_folder.h"
#include "toolkit/win32/picture_box.h"

namespace {
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
}  // namespace

using PictureBits = ScratchFolder;

TEST_F(PictureBits, FrameBytesReplaceThePixelsInOrder) {
    // Index 1 red, index 2 blue (entries are blue, green, red, reserved).
    std::vector<uint8_t> palette(1024, 0);
    palette[4 + 2] = 255;
    palette[8 + 0] = 255;
    const std::string palettePath = PathOf("known.pal");
    WriteWholeFile(palettePath, palette);
    toolkit::PictureBox box;
    const int16_t width = 640, height = 480;
    mod_8BitGraphics::Make8BitPicture(palettePath, box, width, height);
    HBITMAP bitmap = box.GetPicture().Handle();

    // Frame row 0 red, every other row blue.
    std::vector<uint8_t> frame(width * height, 2);
    std::fill(frame.begin(), frame.begin() + width, 1);
    EXPECT_EQ(SetBitmapBits(bitmap, frame.size(), frame.data()), LONG(frame.size()));

    std::vector<uint8_t> back(frame.size(), 0xEE);
    EXPECT_EQ(GetBitmapBits(bitmap, back.size(), back.data()), LONG(back.size()));
    EXPECT_EQ(back, frame);

    const PictureFacts facts = FactsOf(bitmap);
    const auto* memory = static_cast<const uint8_t*>(facts.section.dsBm.bmBits);
    ASSERT_NE(memory, nullptr);
    // A bottom-up DIB section keeps the bottom row first in memory.
    const uint8_t* lastRowInMemory = memory + (height - 1) * width;

    HDC screen = GetDC(nullptr);
    HDC target = CreateCompatibleDC(screen);
    HBITMAP canvas = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ previousCanvas = SelectObject(target, canvas);
    HDC source = CreateCompatibleDC(screen);
    HGDIOBJ previousSource = SelectObject(source, bitmap);
    BitBlt(target, 0, 0, width, height, source, 0, 0, SRCCOPY);
    const COLORREF top = GetPixel(target, 0, 0);
    const COLORREF bottom = GetPixel(target, 0, height - 1);
    SelectObject(source, previousSource);
    DeleteDC(source);
    SelectObject(target, previousCanvas);
    DeleteObject(canvas);
    DeleteDC(target);
    ReleaseDC(nullptr, screen);

    // Measured: SetBitmapBits takes the rows top row first, so frame row 0
    // is the top row of the picture as shown, though the section stores it last.
    EXPECT_GT(facts.section.dsBmih.biHeight, 0);
    EXPECT_EQ(memory[0], 2);
    EXPECT_EQ(lastRowInMemory[0], 1);
    EXPECT_EQ(lastRowInMemory[width - 1], 1);
    EXPECT_EQ(top, kRed);
    EXPECT_EQ(bottom, kBlue);
}
