#pragma once
#include <utility>

#include "toolkit/win32/picture.h"

namespace toolkit {

// The toolkit's picture box: a control that holds a picture and draws it
// unscaled from the top-left of its drawing area.
class PictureBox {
public:
    // The control takes the picture over; the previous one is released.
    void SetPicture(Picture picture) { picture_ = std::move(picture); }
    const Picture& GetPicture() const { return picture_; }

private:
    Picture picture_;
};

}  // namespace toolkit
