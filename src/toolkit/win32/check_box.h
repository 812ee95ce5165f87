#pragma once
#include <cstdint>

#include "toolkit/win32/flat_button.h"

namespace toolkit {

// A check box in the flat look: the caption at the left, a plain square at
// the right end, ticked or greyed by its value. A click (also with the Space
// key) ticks it when it is not ticked and clears it otherwise.
class CheckBox : public FlatButton {
public:
    enum : int16_t { kUnchecked = 0, kChecked = 1, kGrayed = 2 };

    int16_t Value() const { return value_; }
    void SetValue(int16_t value);

protected:
    void RaiseClick() override;
    void DrawMark(HDC dc, const RECT& mark) override;

private:
    int16_t value_ = kUnchecked;
};

}  // namespace toolkit
