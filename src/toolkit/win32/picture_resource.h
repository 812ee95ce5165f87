#pragma once
#include "toolkit/win32/picture.h"

namespace toolkit {

// Loads a picture built into the program as a BITMAP resource, keeping its
// own size and depth. Raises RunTimeError when it cannot.
Picture LoadPictureResource(int resourceId);

}  // namespace toolkit
