#pragma once
#include "toolkit/win32/color.h"
#include "toolkit/win32/graphical_control.h"

namespace toolkit {

// A windowless shape: a rectangle with curved corners, filled with one
// colour, no outline, drawn with a raster operation (its draw mode, an R2_
// code): R2_COPYPEN paints the fill colour, R2_NOT inverts what lies
// beneath within the curved outline. It has no events: the mouse passes
// through it to what lies beneath.
class Shape : public GraphicalControl {
public:
    void SetFillColor(Color color) { fillColor_ = color; }
    // Redraws the shape at once when the mode changes; setting the mode it
    // already has changes nothing on screen.
    void SetDrawMode(int drawMode);
    int DrawMode() const { return drawMode_; }

    void Draw(HDC dc) override;
    bool TakesMouseEvents() const override { return false; }

private:
    Color fillColor_ = RGB(255, 255, 255);
    int drawMode_ = R2_COPYPEN;
};

}  // namespace toolkit
