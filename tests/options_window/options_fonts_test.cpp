// The faces that the options window's text is drawn in, asked for as the
// toolkit asks for them, and Marlett, whose glyphs the window system draws
// the caption's close button with. A face that the system lacks falls back
// silently to another: the text grows wider and the close button shows a
// letter instead of its cross. These tests make that a failure.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "toolkit/win32/label.h"

namespace {

class OptionsWindowFonts : public ::testing::Test {
protected:
    void SetUp() override { dc_ = GetDC(nullptr); }
    void TearDown() override { ReleaseDC(nullptr, dc_); }

    // The face that the system chose for the font.
    std::string ChosenFace(HFONT font) const {
        const HGDIOBJ previous = SelectObject(dc_, font);
        char face[LF_FACESIZE] = {};
        GetTextFaceA(dc_, sizeof face, face);
        SelectObject(dc_, previous);
        return face;
    }

    int TextWidth(HFONT font, const std::string& text) const {
        const HGDIOBJ previous = SelectObject(dc_, font);
        SIZE extent = {};
        GetTextExtentPoint32A(dc_, text.c_str(), static_cast<int>(text.size()), &extent);
        SelectObject(dc_, previous);
        return extent.cx;
    }

    // A font created by the toolkit as a label creates it; the caller deletes it.
    HFONT LabelFont(const toolkit::FontDescription& description) const {
        return toolkit::CreateFontFromDescription(dc_, description);
    }

    HDC dc_ = nullptr;
};

// lblBegin's font as the options window sets it.
toolkit::FontDescription BeginFont() {
    toolkit::FontDescription font;
    font.Name = "MS Sans Serif";
    font.SizePoints = 13.5f;
    font.Weight = FW_BOLD;
    return font;
}

TEST_F(OptionsWindowFonts, AreTheFacesAskedFor) {
    const HFONT begin = LabelFont(BeginFont());
    toolkit::FontDescription marlettDescription;
    marlettDescription.Name = "Marlett";
    const HFONT marlett = LabelFont(marlettDescription);
    // The frame, option buttons and check box draw their captions in the
    // stock dialog font.
    const HFONT dialog = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    LOGFONTA dialogFont = {};
    ASSERT_TRUE(GetObjectA(dialog, sizeof dialogFont, &dialogFont));

    EXPECT_EQ(ChosenFace(begin), "MS Sans Serif") << "lblBegin";
    EXPECT_EQ(ChosenFace(dialog), dialogFont.lfFaceName) << "the flat controls' captions";
    EXPECT_EQ(ChosenFace(marlett), "Marlett") << "the caption buttons";
    DeleteObject(begin);
    DeleteObject(marlett);
}

// The word as designed: a fallback face makes it 58 pixels wide.
TEST_F(OptionsWindowFonts, BoldBeginIs46PixelsWide) {
    const HFONT begin = LabelFont(BeginFont());
    EXPECT_EQ(TextWidth(begin, "Begin"), 46);
    DeleteObject(begin);
}

}  // namespace
