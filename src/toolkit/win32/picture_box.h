#pragma once
#include <utility>

#include "toolkit/win32/color.h"
#include "toolkit/win32/control.h"
#include "toolkit/win32/picture.h"

namespace toolkit {

// The toolkit's picture box: a control that holds a picture and draws it
// unscaled from the top-left of its drawing area, clipped to it. It keeps
// its image (the picture) and repaints itself from it. Its border is a flat
// single line, one pixel wide, just inside its outer rectangle, so the
// drawing area is 2 pixels narrower and lower than the control.
class PictureBox : public Control {
public:
    // The control takes the picture over; the previous one is released.
    void SetPicture(Picture picture) {
        picture_ = std::move(picture);
        Refresh();
    }
    const Picture& GetPicture() const { return picture_; }

    void SetBackColor(Color color) { backColor_ = color; }
    Color BackColor() const { return backColor_; }

protected:
    void RaisePaint(HDC dc) override;
    bool EraseBackground(HDC) override { return true; }  // the paint covers everything

private:
    Picture picture_;
    Color backColor_ = SystemColor(COLOR_WINDOW);
};

}  // namespace toolkit
