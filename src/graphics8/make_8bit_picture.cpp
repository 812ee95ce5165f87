#include "graphics8/mod_8BitGraphics.h"
#include "toolkit/file_access.h"
#include "toolkit/win32/picture.h"
#include "toolkit/win32/picture_box.h"

namespace mod_8BitGraphics {

void Make8BitPicture(const std::string& palettePath, toolkit::PictureBox& picture,
                     const int16_t& width, const int16_t& height) {
    // Every call starts from black: a short or missing file leaves the rest zero.
    Palette palette{};

    const int fileNumber = toolkit::FreeFile();
    toolkit::OpenForReading(fileNumber, palettePath);
    toolkit::ReadBytes(fileNumber, palette.data(), palette.size());
    toolkit::CloseFile(fileNumber);

    // The picture loader takes bitmap files only, so the palette and the size
    // travel through one beside the palette file.
    const std::string temporaryPath = palettePath + ".tmp";
    Write8BitBitmap(temporaryPath, palette, width, height);
    picture.SetPicture(toolkit::LoadPicture(temporaryPath));
    toolkit::DeleteFileAt(temporaryPath);
}

}  // namespace mod_8BitGraphics
