#pragma once
#include <cstdint>

#include "effect/wave_buffers.h"
#include "toolkit/win32/form.h"
#include "toolkit/win32/picture_box.h"

// The effect window: sets the effect up in its Load event and runs the frame
// loop there until Escape or a click on the picture ends the program; its
// margin drags it.
class FrmMain : public toolkit::Form {
public:
    FrmMain();

    toolkit::PictureBox picScreen;

    // The window's variables.
    wave_buffers::ByteArray FrameBuffer;
    wave_buffers::ByteArray WaveBuffer1;
    wave_buffers::ByteArray WaveBuffer2;
    int32_t SavedScreenWidth = 0;
    int32_t SavedScreenHeight = 0;
    int16_t Running = 0;

    void GenerateBuffers();
    // The length of the vector (x, y); nothing calls it.
    double Hypot(int16_t& x, int16_t& y);

    // A close request from outside ends the program as Escape does, so that
    // a full-screen run never leaves the display at the frame size.
    void CloseRequest() override;

protected:
    void Load() override;
    void KeyDown(int16_t& keyCode, int16_t shift) override;
    void MouseDown(int16_t button, int16_t shift, float x, float y) override;

private:
    void picScreen_Click();
    [[noreturn]] void ExitProgram();
};

extern FrmMain frmMain;
