#include "toolkit/win32/picture.h"

#include "toolkit/run_time_error.h"
#include "toolkit/win32/system_message.h"

namespace toolkit {

Picture LoadPicture(const std::string& bitmapPath) {
    // No size requested, and a DIB section rather than a bitmap of the
    // display's format: the picture keeps the file's size, depth and colours.
    SetLastError(ERROR_SUCCESS);
    HANDLE image = LoadImageA(nullptr, bitmapPath.c_str(), IMAGE_BITMAP, 0, 0,
                              LR_LOADFROMFILE | LR_CREATEDIBSECTION);
    if (!image) {
        // The loader refuses a file it cannot read as a bitmap without saying
        // why; the report must not read as success.
        const DWORD error = GetLastError();
        throw RunTimeError("Load picture", bitmapPath,
                           SystemMessage(error != ERROR_SUCCESS ? error : ERROR_INVALID_DATA));
    }
    return Picture(static_cast<HBITMAP>(image));
}

}  // namespace toolkit
