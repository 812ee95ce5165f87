/*
 * Builds the options window and turns its choices into the run settings. The constructor lays out
 * the controls and wires the label's events, the two mouse-move handlers switch the shape between
 * its plain and inverted look, and the click handler stores the choices before it shows the effect
 * window. Captions and file names come from the same palette set, so the option the user reads
 * matches the file that is stored.
 */
#include "options/frmStartUp.h"

#include "effect/frmMain.h"
#include "resources/resource_ids.h"
#include "settings/build_settings.h"
#include "settings/mod_Globals.h"
#include "settings/palette_sets.h"

// Built during static initialisation. The palette sets the constructor reads are constexpr, so it
// does not depend on the order in which source files initialise.
FrmStartUp frmStartUp;

namespace {
// The layout is stored in twips, 15 to the pixel at the usual screen scale.
constexpr float kTwipsPerPixel = 15.0f;
// Lets the layout below be written in pixels: Twips(8) gives 120.
constexpr float Twips(int pixels) { return static_cast<float>(pixels) * kTwipsPerPixel; }

constexpr toolkit::Color kOptionsBackColor = RGB(255, 128, 128);
constexpr toolkit::Color kButtonColor = RGB(128, 255, 255);

// The set is fixed when the program is built: 1 selects the first set, any other number the
// second.
const PaletteSet& OfferedPalettes() { return PaletteSetNumber(build_settings::PaletteSet); }
}  // namespace

FrmStartUp::FrmStartUp() {
    SetCaption("Ondrel Demo  [Quiva Sabrook]");
    SetBorderStyle(toolkit::BorderStyle::FixedToolWindow);
    SetStartUpPosition(toolkit::StartUpPosition::WindowsDefault);
    SetStoredClientSize(Twips(318), Twips(198));
    SetStoredPictureResource(ONDREL_RESOURCE_BACKGROUND_PICTURE);

    Frame1.SetCaption("Options");
    Frame1.SetStoredRect(Twips(96), Twips(40), Twips(121), Twips(89));
    Frame1.SetTabStop(false);

    const PaletteSet& palettes = OfferedPalettes();
    // Holds a reference, so the loops below set up the member controls themselves.
    struct Row {
        toolkit::FlatControl& control;
        const char* caption;
        int top;
    };
    const Row rows[] = {{optOrange, palettes.First.Caption, 16},
                        {optIceBlue, palettes.Second.Caption, 32},
                        {optOndrel, palettes.Third.Caption, 48},
                        {chkFullscreen, "Fullscreen", 64}};
    for (toolkit::FlatControl* control :
         {static_cast<toolkit::FlatControl*>(&Frame1), &rows[0].control, &rows[1].control,
          &rows[2].control, &rows[3].control}) {
        control->SetBackColor(kOptionsBackColor);
        control->SetForeColor(toolkit::SystemColor(COLOR_WINDOWTEXT));
    }
    // Rows are 16 pixels apart but 17 high, so neighbours share one pixel row: the first covers 16
    // to 32 and the second starts at 32.
    for (const Row& row : rows) {
        row.control.SetCaption(row.caption);
        row.control.SetStoredRect(Twips(8), Twips(row.top), Twips(105), Twips(17));
    }

    lblBegin.SetCaption("Begin");
    lblBegin.SetStoredRect(Twips(96), Twips(136), Twips(121), Twips(25));
    toolkit::FontDescription beginFont;
    beginFont.Name = "MS Sans Serif";
    beginFont.SizePoints = 13.5f;
    beginFont.Weight = FW_BOLD;
    lblBegin.SetFont(beginFont);
    lblBegin.OnMouseMove = [this](int16_t button, int16_t shift, float x, float y) {
        lblBegin_MouseMove(button, shift, x, y);
    };
    lblBegin.OnClick = [this] { lblBegin_Click(); };

    // Must stay the same rectangle as lblBegin's, because the shape is the face of the button and
    // the label takes its clicks.
    Shape1.SetStoredRect(Twips(96), Twips(136), Twips(121), Twips(25));
    Shape1.SetFillColor(kButtonColor);
    Shape1.SetDrawMode(R2_COPYPEN);

    // Tab order: Frame1, the three options, the check box.
    AddControl(Frame1);
    AddControl(optOrange, &Frame1);
    AddControl(optIceBlue, &Frame1);
    AddControl(optOndrel, &Frame1);
    AddControl(chkFullscreen, &Frame1);
    // Stacking: the label above the shape, so that the label is the button.
    AddGraphicalControl(Shape1);
    AddGraphicalControl(lblBegin);
}

// A move that reaches the form and not the label means the pointer has left the button, so the
// plain fill returns.
void FrmStartUp::MouseMove(int16_t, int16_t, float, float) { Shape1.SetDrawMode(R2_COPYPEN); }

// R2_NOT inverts what is already on the screen, whatever the fill colour.
void FrmStartUp::lblBegin_MouseMove(int16_t, int16_t, float, float) { Shape1.SetDrawMode(R2_NOT); }

void FrmStartUp::lblBegin_Click() {
    using mod_Globals::g_Fullscreen;
    using mod_Globals::g_PaletteFile;
    const PaletteSet& palettes = OfferedPalettes();

    // Hidden first, because the Show below would otherwise leave this window standing for the
    // whole run.
    Hide();
    if (chkFullscreen.Value() == toolkit::CheckBox::kChecked) g_Fullscreen = 1;
    // Three separate tests, in this order.
    if (optOrange.Value()) g_PaletteFile = palettes.First.FileName;
    // A later test overwrites an earlier one; with no option set, g_PaletteFile keeps its value.
    if (optIceBlue.Value()) g_PaletteFile = palettes.Second.FileName;
    if (optOndrel.Value()) g_PaletteFile = palettes.Third.FileName;
    // The effect window's Load runs the effect and the program ends from
    // there, so this show does not return while the program runs.
    frmMain.Show();
    Unload();
}
