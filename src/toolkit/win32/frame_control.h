#pragma once
#include "toolkit/win32/flat_control.h"

namespace toolkit {

// A frame (group box) in the flat look: a plain one-pixel outline with the
// caption set into its top edge at the left. It contains other controls and
// takes no focus; the option buttons inside it form one group.
class FrameControl : public FlatControl {
protected:
    DWORD Win32Style() const override { return WS_CLIPCHILDREN; }
    void RaisePaint(HDC dc) override;
};

}  // namespace toolkit
