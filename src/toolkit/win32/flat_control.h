#pragma once
#include <string>

#include "toolkit/win32/color.h"
#include "toolkit/win32/control.h"

namespace toolkit {

// What the flat-look controls (frame, option button, check box) share: a
// caption in the default dialog font, a background colour that fills the
// control and a text colour. Win32's own buttons cannot be drawn flat with
// the button at the right end, so these paint themselves.
class FlatControl : public Control {
public:
    void SetCaption(const std::string& caption);
    void SetBackColor(Color color);
    void SetForeColor(Color color);
    const std::string& Caption() const { return caption_; }

protected:
    // The caption is also the window's text, where the system looks for it.
    const char* Win32Text() const override { return caption_.c_str(); }
    bool EraseBackground(HDC dc) override;
    // Selects the font and colours for drawing the caption.
    void PrepareText(HDC dc) const;
    // Draws the caption left-aligned in rect, centred vertically, and
    // returns the rectangle that the text covers.
    RECT DrawCaption(HDC dc, RECT rect) const;
    // A plain one-pixel pen in the text colour, for the flat outlines.
    HPEN CreateOutlinePen() const;

private:
    std::string caption_;
    Color backColor_ = SystemColor(COLOR_BTNFACE);
    Color foreColor_ = SystemColor(COLOR_BTNTEXT);
};

}  // namespace toolkit
