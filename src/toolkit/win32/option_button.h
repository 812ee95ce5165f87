#pragma once
#include "toolkit/win32/flat_button.h"

namespace toolkit {

// An option button in the flat look: the caption at the left, a plain
// circle at the right end, a dot in it when selected. The option buttons
// with the same container form one group: selecting one deselects the
// others. An option button that takes the focus, or is clicked (also with
// the Space key), becomes selected.
class OptionButton : public FlatButton {
public:
    bool Value() const { return value_; }
    // Selects this option (true) and deselects the others of its group.
    void SetValue(bool selected);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void RaiseClick() override;
    void DrawMark(HDC dc, const RECT& mark) override;

private:
    bool value_ = false;
};

}  // namespace toolkit
