/*
 * Draws a form's windowless controls and decides which of them gets a mouse event. Drawing goes
 * through the list from the bottom up, and hit-testing from the top down. A left press records its
 * target, the release compares it with what lies under the pointer, and Click then fires the
 * result, so the calls must come in the order MouseDown, MouseUp, Click.
 */
#include "toolkit/win32/graphical_control.h"

#include "toolkit/win32/screen.h"

namespace toolkit {

void GraphicalControl::SetStoredRect(float leftTwips, float topTwips, float widthTwips,
                                     float heightTwips) {
    left_ = leftTwips;
    top_ = topTwips;
    width_ = widthTwips;
    height_ = heightTwips;
}

RECT GraphicalControl::Rect() const {
    const int left = Screen::PixelsX(left_);
    const int top = Screen::PixelsY(top_);
    return {left, top, left + Screen::PixelsX(width_), top + Screen::PixelsY(height_)};
}

void GraphicalControl::Redraw() {
    // Before the form's window exists there is nothing to repaint; the first paint will show the
    // current state.
    if (!form_) return;
    const RECT rect = Rect();
    RedrawWindow(form_, &rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void GraphicalControls::AttachTo(HWND form) {
    for (GraphicalControl* control : controls_) control->form_ = form;
    // A press in progress ends with the window, so no stale target carries over to the next one.
    leftHeld_ = false;
    pressed_ = clickTarget_ = nullptr;
}

void GraphicalControls::Draw(HDC dc) {
    // Only the controls within the area being repainted draw.
    RECT clip;
    const int clipKind = GetClipBox(dc, &clip);
    if (clipKind == NULLREGION) return;
    for (GraphicalControl* control : controls_) {
        const RECT rect = control->Rect();
        RECT overlap;
        // If the clip box cannot be determined, every control draws rather than risk leaving one
        // out.
        if (clipKind != ERROR && !IntersectRect(&overlap, &rect, &clip)) continue;
        // Fonts, colours and clipping that one control sets are undone before the next one draws.
        const int saved = SaveDC(dc);
        control->Draw(dc);
        RestoreDC(dc, saved);
    }
}

GraphicalControl* GraphicalControls::TopmostAt(float x, float y) const {
    const POINT point = {static_cast<LONG>(x), static_cast<LONG>(y)};
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        const RECT rect = (*it)->Rect();
        if ((*it)->TakesMouseEvents() && PtInRect(&rect, point)) return *it;
    }
    return nullptr;
}

bool GraphicalControls::MouseDown(int16_t button, int16_t, float x, float y) {
    GraphicalControl* control = TopmostAt(x, y);
    // Other buttons leave a held left press untouched.
    if (button == 1) {
        leftHeld_ = true;
        pressed_ = control;
        clickTarget_ = nullptr;
    }
    return control != nullptr;
}

bool GraphicalControls::MouseMove(int16_t button, int16_t shift, float x, float y) {
    // While a left press is held, the moves belong to what it was on.
    GraphicalControl* control = leftHeld_ ? pressed_ : TopmostAt(x, y);
    if (!control) return false;
    if (control->OnMouseMove) control->OnMouseMove(button, shift, x, y);
    return true;
}

void GraphicalControls::MouseUp(int16_t button, int16_t, float x, float y) {
    if (button != 1 || !leftHeld_) return;
    // The release belongs to what the press was on.
    GraphicalControl* pressed = pressed_;
    leftHeld_ = false;
    pressed_ = nullptr;
    // Hit-testing again means a control that is now covered by another at this point gets no
    // click.
    clickTarget_ = pressed && pressed == TopmostAt(x, y) ? pressed : nullptr;
}

void GraphicalControls::Click() {
    // A press on a control released elsewhere is nobody's click.
    GraphicalControl* control = clickTarget_;
    // Cleared before the handler runs, so a Click raised from inside it finds no target and one
    // release gives one click.
    clickTarget_ = nullptr;
    if (control && control->OnClick) control->OnClick();
}

}  // namespace toolkit
