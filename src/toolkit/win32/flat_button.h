#pragma once
#include "toolkit/win32/flat_control.h"

namespace toolkit {

// What option buttons and check boxes share: the caption at the left, a
// plain mark (circle or square) at the right end, a press that takes the
// focus, a dotted outline round the caption while they have it, and the
// Space key, which clicks the focused one when it is released.
class FlatButton : public FlatControl {
public:
    FlatButton() { SetTabStop(true); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void RaisePaint(HDC dc) override;
    void RaiseKeyDown(int16_t& keyCode, int16_t shift) override;
    // Draws the mark in its square, with the outline pen and the window
    // colour's brush selected.
    virtual void DrawMark(HDC dc, const RECT& mark) = 0;

    static constexpr int kMarkSize = 13;

private:
    bool spacePressed_ = false;  // a Space press that KeyDown let through awaits its release
};

}  // namespace toolkit
