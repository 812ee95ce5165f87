#pragma once
#include <windows.h>

#include "toolkit/win32/picture.h"

namespace toolkit {

// Draws the picture unscaled with its top-left corner at (left, top); an
// empty picture draws nothing.
void DrawPictureAt(HDC dc, const Picture& picture, int left, int top);

}  // namespace toolkit
