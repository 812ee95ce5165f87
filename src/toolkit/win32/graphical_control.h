#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace toolkit {

// A windowless control (a label, a shape): the form draws it on its own
// surface, over its background, and hit-tests its rectangle for the mouse.
// Being drawn by the form lets it show what lies beneath: a transparent
// label's surroundings, the picture that a shape inverts. Its rectangle is
// set in twips and measured in pixels of the form's client area.
class GraphicalControl {
public:
    virtual ~GraphicalControl() = default;

    std::function<void()> OnClick;
    std::function<void(int16_t button, int16_t shift, float x, float y)> OnMouseMove;

    void SetStoredRect(float leftTwips, float topTwips, float widthTwips, float heightTwips);
    // The rectangle in pixels of the form's client area.
    RECT Rect() const;

    // Draws the control; the form has drawn everything beneath it.
    virtual void Draw(HDC dc) = 0;
    // Whether the control takes mouse events; one that does not lets them
    // through to what lies beneath.
    virtual bool TakesMouseEvents() const { return true; }

protected:
    // Repaints the control's rectangle on the form at once, from the
    // form's background up, so that what it draws over is drawn afresh.
    void Redraw();

private:
    friend class GraphicalControls;
    HWND form_ = nullptr;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;  // twips
};

// The windowless controls of one form, in stacking order (the last added on
// top), and the routing of the form's mouse events to them.
class GraphicalControls {
public:
    void Add(GraphicalControl& control) { controls_.push_back(&control); }
    // The form's window exists (or is gone, null).
    void AttachTo(HWND form);

    // Draws every control, bottom to top.
    void Draw(HDC dc);

    // MouseDown and MouseMove return whether a control took the event; if
    // none did, it is the form's own. A left press holds the mouse for what
    // it was on, control or form, until the release; a release over the
    // control it was pressed on is that control's click.
    bool MouseDown(int16_t button, int16_t shift, float x, float y);
    bool MouseMove(int16_t button, int16_t shift, float x, float y);
    void MouseUp(int16_t button, int16_t shift, float x, float y);
    void Click();

private:
    GraphicalControl* TopmostAt(float x, float y) const;

    std::vector<GraphicalControl*> controls_;
    bool leftHeld_ = false;                // a left press awaits its release
    GraphicalControl* pressed_ = nullptr;  // ... on this control (null: the form)
    GraphicalControl* clickTarget_ = nullptr;  // pressed and released over, until Click
};

}  // namespace toolkit
