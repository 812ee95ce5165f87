#pragma once
#include <cstdint>
#include <functional>

#include "toolkit/win32/window.h"

namespace toolkit {

class Form;

// A child control of a form (or of a container control on it). Its stored
// rectangle is set in twips before the form loads; at run time it is
// measured in pixels of its container. The form creates its window when it
// loads, in the order the controls were added.
//
// The handlers are the control's events, set by the form that owns it.
class Control : public Window {
public:
    std::function<void()> OnClick;
    std::function<void(int16_t button, int16_t shift, float x, float y)> OnMouseDown;
    std::function<void(int16_t button, int16_t shift, float x, float y)> OnMouseMove;
    std::function<void(int16_t& keyCode, int16_t shift)> OnKeyDown;

    // Stored settings, used when the window is created.
    void SetStoredRect(float leftTwips, float topTwips, float widthTwips, float heightTwips);
    void SetTabStop(bool tabStop) { tabStop_ = tabStop; }
    bool TabStop() const { return tabStop_; }

    // Moves and sizes the control, in pixels of its container; fractions
    // round to the nearest pixel.
    void Move(double left, double top, double width, double height);

    void SetFocus();

    // The control that holds its window; null for one placed on the form.
    Control* Container() const { return container_; }

protected:
    // How the control's window is made: a system class (null: the toolkit's
    // own), its style (WS_CHILD and WS_VISIBLE are added), extended style
    // and text.
    virtual const char* Win32Class() const { return nullptr; }
    virtual DWORD Win32Style() const { return 0; }
    virtual DWORD Win32ExStyle() const { return 0; }
    virtual const char* Win32Text() const { return ""; }
    // The window exists now.
    virtual void Created() {}

    void RaiseMouseDown(int16_t button, int16_t shift, float x, float y) override;
    void RaiseMouseMove(int16_t button, int16_t shift, float x, float y) override;
    void RaiseClick() override;
    void RaiseKeyDown(int16_t& keyCode, int16_t shift) override;

private:
    friend class Form;
    void Create(HWND parent);

    Control* container_ = nullptr;
    bool tabStop_ = false;
    float storedLeft_ = 0, storedTop_ = 0, storedWidth_ = 0, storedHeight_ = 0;  // twips
};

}  // namespace toolkit
