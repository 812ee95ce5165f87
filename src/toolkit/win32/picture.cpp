#include "toolkit/win32/picture.h"

#include "toolkit/win32/system_message.h"

namespace toolkit {

Picture LoadPicture(const std::string& bitmapPath) {
    // No size requested, and a DIB section rather than a bitmap of the
    // display's format: the picture keeps the file's size, depth and colours.
    SetLastError(ERROR_SUCCESS);
    HANDLE image = LoadImageA(nullptr, bitmapPath.c_str(), IMAGE_BITMAP, 0, 0,
                              LR_LOADFROMFILE | LR_CREATEDIBSECTION);
    if (!image) RaiseLastError("Load picture", bitmapPath);
    return Picture(static_cast<HBITMAP>(image));
}

}  // namespace toolkit
