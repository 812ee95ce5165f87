// The routing of a form's mouse events to its windowless controls, and the
// shape's drawing: what the options window's "Begin" and its highlight rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/win32/graphical_control.h"
#include "toolkit/win32/screen.h"
#include "toolkit/win32/shape.h"

namespace {

class Recorder : public toolkit::GraphicalControl {
public:
    Recorder(std::string name, std::vector<std::string>& log, bool takesMouse = true)
        : takesMouse_(takesMouse) {
        OnMouseMove = [&log, name](int16_t, int16_t, float, float) { log.push_back(name + " move"); };
        OnClick = [&log, name] { log.push_back(name + " click"); };
    }
    void Draw(HDC) override {}
    bool TakesMouseEvents() const override { return takesMouse_; }

private:
    bool takesMouse_;
};

class Routing : public ::testing::Test {
protected:
    void SetUp() override {
        const float x = toolkit::Screen::TwipsPerPixelX(), y = toolkit::Screen::TwipsPerPixelY();
        // The options window's pair: a shape, and a label above it on the same rectangle.
        shape.SetStoredRect(96 * x, 136 * y, 121 * x, 25 * y);
        label.SetStoredRect(96 * x, 136 * y, 121 * x, 25 * y);
        controls.Add(shape);
        controls.Add(label);
    }

    // Feeds one form event; the form's own handler runs when no control
    // takes a press or a move.
    void Move(float x, float y) {
        if (!controls.MouseMove(0, 0, x, y)) log.push_back("form move");
    }
    void Press(float x, float y) {
        if (!controls.MouseDown(1, 0, x, y)) log.push_back("form down");
    }
    void Release(float x, float y) {
        controls.MouseUp(1, 0, x, y);
        controls.Click();
    }

    std::vector<std::string> log;
    Recorder shape{"shape", log, false};
    Recorder label{"label", log};
    toolkit::GraphicalControls controls;
};

using Log = std::vector<std::string>;

TEST_F(Routing, TheLabelTakesItsWholeRectangleAndTheShapeNothing) {
    Move(96, 136);    // top-left corner, outside the shape's curve
    Move(216, 160);   // bottom-right corner
    Move(150, 150);
    Move(95, 150);    // just left of it
    Move(150, 161);   // just below it
    EXPECT_EQ(log, (Log{"label move", "label move", "label move", "form move", "form move"}));
}

TEST_F(Routing, AClickIsAPressAndAReleaseOnTheLabel) {
    Press(150, 150);
    Release(160, 152);
    EXPECT_EQ(log, (Log{"label click"}));
}

TEST_F(Routing, APressOnTheLabelReleasedElsewhereIsNobodysClick) {
    Press(150, 150);
    Move(20, 20);  // held: the moves stay the label's
    Release(20, 20);
    EXPECT_EQ(log, (Log{"label move"}));
}

TEST_F(Routing, APressOnTheSurfaceHoldsTheMouseForTheForm) {
    Press(20, 20);
    Move(150, 150);
    Release(150, 150);  // over the label, but no click of it
    EXPECT_EQ(log, (Log{"form down", "form move"}));
}

// The shape drawn on a 24-bit surface of one colour, in a DC of its own.
class ShapeDrawing : public ::testing::Test {
protected:
    static constexpr int kWidth = 318, kHeight = 198;  // the options window's client area
    static constexpr COLORREF kBeneath = RGB(10, 20, 30);
    static constexpr COLORREF kFill = RGB(128, 255, 255);

    void SetUp() override {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = kWidth;
        info.bmiHeader.biHeight = -kHeight;  // top row first
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_),
                                   nullptr, 0);
        ASSERT_TRUE(bitmap_);
        previous_ = SelectObject(dc_, bitmap_);
        const float x = toolkit::Screen::TwipsPerPixelX(), y = toolkit::Screen::TwipsPerPixelY();
        shape_.SetStoredRect(96 * x, 136 * y, 121 * x, 25 * y);
        shape_.SetFillColor(kFill);
    }
    void TearDown() override {
        SelectObject(dc_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }

    // Draws the shape in the mode over a fresh surface and returns which
    // pixels it changed, checking that each became what the mode makes.
    std::vector<std::vector<bool>> DrawnMask(int drawMode, COLORREF expected) {
        const RECT all = {0, 0, kWidth, kHeight};
        HBRUSH beneath = CreateSolidBrush(kBeneath);
        FillRect(dc_, &all, beneath);
        DeleteObject(beneath);
        shape_.SetDrawMode(drawMode);
        const int saved = SaveDC(dc_);
        shape_.Draw(dc_);
        RestoreDC(dc_, saved);
        GdiFlush();
        std::vector<std::vector<bool>> mask(kHeight, std::vector<bool>(kWidth));
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const COLORREF pixel = Pixel(x, y);
                mask[y][x] = pixel != kBeneath;
                if (mask[y][x] && pixel != expected) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0) << "pixels of another colour than the mode makes";
        return mask;
    }

    COLORREF Pixel(int x, int y) const {
        const uint8_t* p = bits_ + y * ((kWidth * 3 + 3) & ~3) + x * 3;
        return RGB(p[2], p[1], p[0]);
    }

    toolkit::Shape shape_;

private:
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    uint8_t* bits_ = nullptr;
};

// Both draw modes cover the same pixels: exactly the 121 x 25 rectangle
// with four equal curved corners, each the mirror image of the others.
TEST_F(ShapeDrawing, FillsAndInvertsTheSameSymmetricRoundedRectangle) {
    const auto filled = DrawnMask(R2_COPYPEN, kFill);
    const auto inverted = DrawnMask(R2_NOT, RGB(255 - 10, 255 - 20, 255 - 30));
    EXPECT_EQ(filled, inverted);

    int left = kWidth, right = -1, top = kHeight, bottom = -1;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (!filled[y][x]) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    EXPECT_EQ(std::vector<int>({left, top, right - left + 1, bottom - top + 1}),
              std::vector<int>({96, 136, 121, 25}));
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            ASSERT_EQ(filled[y][x], filled[y][right - (x - left)]) << "left-right at " << x << "," << y;
            ASSERT_EQ(filled[y][x], filled[bottom - (y - top)][x]) << "top-bottom at " << x << "," << y;
        }
    }
    // The curve of a corner: how far each of the top rows starts in.
    std::vector<int> insets;
    for (int y = top; y < top + 6; ++y) {
        int x = left;
        while (x <= right && !filled[y][x]) ++x;
        insets.push_back(x - left);
    }
    EXPECT_EQ(insets, std::vector<int>({4, 2, 1, 1, 0, 0}));
}

}  // namespace
