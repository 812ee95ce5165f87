/*
 * Loads a bitmap by number from the running executable's own resources into a Picture, which then
 * owns and deletes the handle.
 */
#include "toolkit/win32/picture_resource.h"

#include <string>

#include "toolkit/win32/system_message.h"

namespace toolkit {

Picture LoadPictureResource(int resourceId) {
    HANDLE image = LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(resourceId),
                              IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
    if (!image) RaiseLastError("Load picture resource", std::to_string(resourceId));
    return Picture(static_cast<HBITMAP>(image));
}

}  // namespace toolkit
