// The routing of a form's mouse events to its windowless controls: what the
// options window's "Begin" and its highlight rely on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/win32/graphical_control.h"
#include "toolkit/win32/screen.h"

namespace {

class Recorder : public toolkit::GraphicalControl {
public:
    Recorder(std::string name, std::vector<std::string>& log, bool takesMouse = true)
        : takesMouse_(takesMouse) {
        OnMouseDown = [&log, name](int16_t, int16_t, float, float) { log.push_back(name + " down"); };
        OnMouseMove = [&log, name](int16_t, int16_t, float, float) { log.push_back(name + " move"); };
        OnMouseUp = [&log, name](int16_t, int16_t, float, float) { log.push_back(name + " up"); };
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

    // Feeds one form event; the form's own handler runs when no control takes it.
    void Move(float x, float y) {
        if (!controls.MouseMove(0, 0, x, y)) log.push_back("form move");
    }
    void Press(float x, float y) {
        if (!controls.MouseDown(1, 0, x, y)) log.push_back("form down");
    }
    void Release(float x, float y) {
        if (!controls.MouseUp(1, 0, x, y)) log.push_back("form up");
        if (!controls.Click()) log.push_back("form click");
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
    EXPECT_EQ(log, (Log{"label down", "label up", "label click"}));
}

TEST_F(Routing, APressOnTheLabelReleasedElsewhereIsNobodysClick) {
    Press(150, 150);
    Move(20, 20);  // held: the moves stay the label's
    Release(20, 20);
    EXPECT_EQ(log, (Log{"label down", "label move", "label up"}));
}

TEST_F(Routing, APressOnTheSurfaceHoldsTheMouseForTheForm) {
    Press(20, 20);
    Move(150, 150);
    Release(150, 150);
    EXPECT_EQ(log, (Log{"form down", "form move", "form up", "form click"}));
}

}  // namespace
