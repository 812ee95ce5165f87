#pragma once
#include <string>

#include "toolkit/win32/graphical_control.h"

namespace toolkit {

// A font as the toolkit's properties give it: a face name and a size in
// points (tenths allowed), bold, italic, underlined or struck out.
struct FontDescription {
    std::string Name = "MS Sans Serif";
    float SizePoints = 8.25f;
    int Weight = FW_NORMAL;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;
};

// A windowless label: text only, in the system's button-text colour on a
// transparent background, centred across the label and set from its top
// edge, in its own font.
class Label : public GraphicalControl {
public:
    Label() = default;
    ~Label() override;

    void SetCaption(const std::string& caption) { caption_ = caption; }
    void SetFont(const FontDescription& font);
    const std::string& Caption() const { return caption_; }

    void Draw(HDC dc) override;

private:
    std::string caption_;
    FontDescription font_;
    HFONT hfont_ = nullptr;  // made on first use, for the display's resolution
};

// The font's Win32 handle at the display's resolution; the caller owns it.
HFONT CreateFontFromDescription(HDC dc, const FontDescription& font);

}  // namespace toolkit
