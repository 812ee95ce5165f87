#pragma once
#include <cstdint>

#include "toolkit/win32/check_box.h"
#include "toolkit/win32/form.h"
#include "toolkit/win32/frame_control.h"
#include "toolkit/win32/label.h"
#include "toolkit/win32/option_button.h"
#include "toolkit/win32/shape.h"

// The start-up options window, the first window of every run: the palette
// and full screen are chosen here, "Begin" lights up under the pointer, and
// a click on it writes the run settings and hands over to the effect window.
class FrmStartUp : public toolkit::Form {
public:
    FrmStartUp();

    toolkit::FrameControl Frame1;
    toolkit::OptionButton optOrange;
    toolkit::OptionButton optIceBlue;
    toolkit::OptionButton optOndrel;
    toolkit::CheckBox chkFullscreen;
    toolkit::Label lblBegin;
    toolkit::Shape Shape1;

protected:
    void MouseMove(int16_t button, int16_t shift, float x, float y) override;

private:
    void lblBegin_MouseMove(int16_t button, int16_t shift, float x, float y);
    void lblBegin_Click();
};

extern FrmStartUp frmStartUp;
