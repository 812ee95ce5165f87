#pragma once
#include "toolkit/win32/flat_control.h"

namespace toolkit {

// What option buttons and check boxes share: the caption at the left, a
// plain mark (circle or square) at the right end, a press that takes the
// focus, and a dotted outline round the caption while they have it.
class FlatButton : public FlatControl {
public:
    FlatButton() { SetTabStop(true); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void RaisePaint(HDC dc) override;
    // Draws the mark in its square, with the outline pen and the window
    // colour's brush selected.
    virtual void DrawMark(HDC dc, const RECT& mark) = 0;

    static constexpr int kMarkSize = 13;
};

}  // namespace toolkit
