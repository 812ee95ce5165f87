/*
 * Runs the whole effect from inside the form's Load: it sizes the window or switches the display,
 * builds the palette picture and the wave buffers, shows the form and then stays in the frame
 * loop. Input handlers are called from the loop's DoEvents step and so run nested inside Load.
 * Escape, a click on the picture and a close request all lead to ExitProgram, which clears
 * Running, the flag shared with the loop, and ends the program.
 */
#include "effect/frmMain.h"

#include <windows.h>

#include <cmath>
#include <string>

#include "effect/effect_setup.h"
#include "effect/frame_loop.h"
#include "graphics8/mod_8BitGraphics.h"
#include "settings/build_settings.h"
#include "settings/mod_Globals.h"
#include "toolkit/run_time_error.h"
#include "toolkit/win32/app.h"
#include "toolkit/win32/screen.h"

FrmMain frmMain;

namespace {

constexpr int16_t kEscapeKeyCode = 27;

// The frame loop's view of the platform: the system's tick count, the frame
// copied into picScreen's bitmap and shown at once, and the toolkit's events.
class PictureFrameShow : public frame_loop::FrameLoopPlatform {
public:
    explicit PictureFrameShow(toolkit::PictureBox& picture) : picture_(picture) {}

    // The leading :: selects the Win32 function; without it the method would call itself without
    // end.
    uint32_t GetTickCount() override { return ::GetTickCount(); }

    void ShowFrame(const uint8_t* frameBuffer, int32_t byteCount) override {
        // The bitmap is fetched anew for every frame; the copy's result is
        // not tested, a failed copy leaves the picture as it was.
        HBITMAP bitmap = picture_.GetPicture().Handle();
        if (!bitmap) throw toolkit::RunTimeError("Show a frame", "", "The picture box holds no picture.");
        SetBitmapBits(bitmap, static_cast<DWORD>(byteCount), frameBuffer);
        picture_.Refresh();
    }

    void DoEvents() override { toolkit::DoEvents(); }

private:
    toolkit::PictureBox& picture_;
};

}  // namespace

FrmMain::FrmMain() {
    SetCaption("Form1");
    SetBorderStyle(toolkit::BorderStyle::None);
    SetBackColor(RGB(255, 128, 128));
    SetKeyPreview(true);
    SetShowInTaskbar(false);
    SetStartUpPosition(toolkit::StartUpPosition::CenterScreen);
    SetStoredClientSize(9975, 8310);

    picScreen.SetStoredRect(1080, 840, 2415, 1455);
    picScreen.SetBackColor(toolkit::SystemColor(COLOR_WINDOW));
    picScreen.SetTabStop(true);
    // The lambda keeps this, so the form must stay at its address for as long as picScreen can
    // raise clicks.
    picScreen.OnClick = [this] { picScreen_Click(); };
    AddControl(picScreen);
}

void FrmMain::Load() {
    const int16_t frameWidth = build_settings::FrameWidth;
    const int16_t frameHeight = build_settings::FrameHeight;

    switch (effect_setup::DisplayModeOf(mod_Globals::g_Fullscreen)) {
        case effect_setup::DisplayMode::Windowed: {
            SetWidth(toolkit::Screen::TwipsPerPixelX() *
                     static_cast<float>(frameWidth + effect_setup::kWindowedExtraPixels));
            SetHeight(toolkit::Screen::TwipsPerPixelY() *
                      static_cast<float>(frameHeight + effect_setup::kWindowedExtraPixels));
            // Read after the resize, so the margins follow from the new inner size: an inner width
            // of 690 around a 640-pixel frame gives a left edge of 25.
            const float innerWidth = ScaleWidth();
            const float innerHeight = ScaleHeight();
            const float left = (innerWidth - static_cast<float>(frameWidth)) / 2.0f;
            const double top = (static_cast<double>(innerHeight) - frameHeight) / 2.0;
            picScreen.Move(left, top, int32_t{frameWidth}, int32_t{frameHeight});
            break;
        }
        case effect_setup::DisplayMode::FullScreen: {
            SetWidth(toolkit::Screen::TwipsPerPixelX() * static_cast<float>(frameWidth));
            SetHeight(toolkit::Screen::TwipsPerPixelY() * static_cast<float>(frameHeight));
            picScreen.Move(0, 0, int32_t{frameWidth}, int32_t{frameHeight});
            // Both sizes are taken before the switch below, because ExitProgram returns the
            // display to them; read afterwards, they could already be the frame size.
            SavedScreenWidth = effect_setup::PixelsFromTwips(toolkit::Screen::Width(),
                                                             toolkit::Screen::TwipsPerPixelX());
            SavedScreenHeight = effect_setup::PixelsFromTwips(toolkit::Screen::Height(),
                                                              toolkit::Screen::TwipsPerPixelY());
            const int32_t width = frameWidth;
            const int32_t height = frameHeight;
            mod_8BitGraphics::ChangeScreenResolution(width, height);
            break;
        }
        // Neither the form nor picScreen is resized here, so the measures set in the constructor
        // stay in force.
        case effect_setup::DisplayMode::Stored:
            break;
    }

    const std::string palettePath =
        effect_setup::PalettePath(toolkit::App::Path(), mod_Globals::g_PaletteFile);
    // Has to precede the loop, since ShowFrame throws when picScreen holds no picture.
    mod_8BitGraphics::Make8BitPicture(palettePath, picScreen, frameWidth, frameHeight);
    GenerateBuffers();
    // Set before Show and the loop; a later assignment could overwrite the zero that a handler
    // stores to stop the loop.
    Running = -1;
    FrameBuffer.assign(static_cast<size_t>(frameWidth) * static_cast<size_t>(frameHeight), 0);
    Show();

    PictureFrameShow platform(picScreen);
    // The loop holds these raw pointers until it ends, so no handler may resize or reassign the
    // three vectors meanwhile.
    frame_loop::RunFrameLoop(build_settings::Frame, WaveBuffer1.data(), WaveBuffer2.data(),
                             FrameBuffer.data(), Running, platform);
}

void FrmMain::GenerateBuffers() {
    wave_buffers::ComputeWaveBuffer1(build_settings::Frame, WaveBuffer1);
    wave_buffers::ComputeWaveBuffer2(build_settings::Frame, WaveBuffer2);
}

// Both sides are widened to double before squaring: two squares of -32768 add up to 2^31, one more
// than int32_t can hold.
double FrmMain::Hypot(int16_t& x, int16_t& y) {
    const double dx = x;
    const double dy = y;
    return std::sqrt(dx * dx + dy * dy);
}

void FrmMain::KeyDown(int16_t& keyCode, int16_t /*shift*/) {
    if (keyCode != kEscapeKeyCode) return;
    ExitProgram();
}

void FrmMain::picScreen_Click() { ExitProgram(); }

void FrmMain::CloseRequest() { ExitProgram(); }

void FrmMain::ExitProgram() {
    // The value 1 is the one DisplayModeOf maps to FullScreen, the only case in which Load fills
    // the saved sizes. The switch back comes first because End does not return.
    if (mod_Globals::g_Fullscreen == 1)
        mod_8BitGraphics::ChangeScreenResolution(SavedScreenWidth, SavedScreenHeight);
    Running = 0;
    Unload();
    toolkit::End();
}

void FrmMain::MouseDown(int16_t /*button*/, int16_t /*shift*/, float /*x*/, float /*y*/) {
    // The window has no caption: a press on its margin is passed to the
    // window manager as one on the caption, which moves the window with the
    // mouse until the button is released.
    ReleaseCapture();
    int32_t noPosition = 0;
    SendMessageA(hWnd(), WM_NCLBUTTONDOWN, HTCAPTION, reinterpret_cast<LPARAM>(&noPosition));
}
