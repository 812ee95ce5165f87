/*
 * Makes the GDI font when the label is first drawn, since its pixel height depends on the DC's
 * resolution, and keeps it until SetFont or the destructor deletes it.
 */
#include "toolkit/win32/label.h"

#include "toolkit/win32/system_message.h"

namespace toolkit {

HFONT CreateFontFromDescription(HDC dc, const FontDescription& font) {
    // Character height in points to logical units: negative, so that the
    // size is the glyphs' own and not the cell's.
    const int tenths = static_cast<int>(font.SizePoints * 10.0f + 0.5f);
    // 720 is 72 points to the inch times ten for the tenths: 8.25 points gives 83 tenths, and at
    // 96 dots per inch MulDiv rounds 11.07 to 11, so the height is -11.
    const int height = -MulDiv(tenths, GetDeviceCaps(dc, LOGPIXELSY), 720);
    HFONT handle = CreateFontA(height, 0, 0, 0, font.Weight, font.Italic, font.Underline,
                               font.Strikethrough, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                               font.Name.c_str());
    if (!handle) RaiseLastError("Create the font", font.Name);
    return handle;
}

Label::~Label() {
    if (hfont_) DeleteObject(hfont_);
}

void Label::SetFont(const FontDescription& font) {
    font_ = font;
    if (hfont_) DeleteObject(hfont_);
    // Null makes the next Draw build the new font; nothing is redrawn here.
    hfont_ = nullptr;
}

void Label::Draw(HDC dc) {
    if (!hfont_) hfont_ = CreateFontFromDescription(dc, font_);
    RECT rect = Rect();
    SelectObject(dc, hfont_);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    DrawTextA(dc, caption_.c_str(), static_cast<int>(caption_.size()), &rect,
              DT_CENTER | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
}

}  // namespace toolkit
