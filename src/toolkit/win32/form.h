#pragma once
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/win32/app.h"
#include "toolkit/win32/color.h"
#include "toolkit/win32/control.h"
#include "toolkit/win32/graphical_control.h"
#include "toolkit/win32/picture.h"
#include "toolkit/win32/window.h"

namespace toolkit {

enum class BorderStyle {
    None,             // no border and no title bar: the outer size is the inner size
    FixedToolWindow,  // fixed size, the small caption of a tool window with a close button
};

enum class StartUpPosition {
    WindowsDefault,  // where the window system puts a new window
    CenterScreen,    // centred on the screen when first shown
};

// A form: a top-level window with its controls and events. A derived form
// sets its stored settings and adds its controls in its constructor; the
// window is made when the form loads, which Show does first if need be.
// Inside the form, sizes and places are in pixels; the outer size is in twips.
class Form : public Window {
public:
    ~Form() override;

    // Stored settings, read when the form loads.
    void SetCaption(const std::string& caption) { caption_ = caption; }
    void SetBorderStyle(BorderStyle style) { borderStyle_ = style; }
    void SetStartUpPosition(StartUpPosition position) { startUpPosition_ = position; }
    // Whether the form has a taskbar button. Unless set, a form with the
    // tool-window border has none and any other form has one.
    void SetShowInTaskbar(bool show) { showInTaskbar_ = show; }
    void SetBackColor(Color color);
    // The form sees every key in its KeyDown before the control that has the focus.
    void SetKeyPreview(bool keyPreview) { keyPreview_ = keyPreview; }
    void SetStoredClientSize(float widthTwips, float heightTwips);
    // A picture drawn at its own size from the client area's top-left, over
    // the background colour.
    void SetPicture(Picture picture);
    // The same, from a BITMAP resource of the program, loaded when the form
    // loads (inside the toolkit's error handling, not at static start-up).
    void SetStoredPictureResource(int resourceId) { storedPictureResource_ = resourceId; }

    bool KeyPreview() const { return keyPreview_; }
    Color BackColor() const { return backColor_; }
    bool IsLoaded() const { return loaded_; }

    // Loads the form if it is not loaded (raising Load), then makes it
    // visible, modeless. Returns when Load and the show have returned.
    void Show();
    void Hide();
    // Destroys the form's window and its controls' windows.
    void Unload();

    // Sets the outer size in twips.
    void SetWidth(float twips);
    void SetHeight(float twips);
    // The inner (client) size in pixels.
    float ScaleWidth() const;
    float ScaleHeight() const;

    // A close request from outside the program (the window manager's close
    // command, WM_CLOSE). The default unloads the form.
    virtual void CloseRequest();

    static Form* FromHandle(HWND hwnd);
    static bool AnyLoaded();

    // The message loops' step for one queued message: a key for a control
    // goes first to its form's KeyDown when the form previews keys (a key
    // code set to 0 there stops it); then Tab, Shift+Tab and the arrow keys
    // move the focus between the form's controls as in a standard dialog;
    // any other message goes to its window.
    static void DispatchQueuedMessage(MSG& message);

protected:
    // Events.
    virtual void Load() {}
    virtual void KeyDown(int16_t& keyCode, int16_t shift) { (void)keyCode, (void)shift; }
    virtual void MouseDown(int16_t button, int16_t shift, float x, float y);
    virtual void MouseMove(int16_t button, int16_t shift, float x, float y);
    // Draws on the form's surface over its background (windowless content).
    virtual void Paint(HDC dc) { (void)dc; }

    // Adds a control, in tab order; its window is made inside container
    // (null: the form itself), which must have been added before it.
    void AddControl(Control& control, Control* container = nullptr);
    // Adds a windowless control (label, shape), above those added before it.
    // The form draws it and raises its mouse events where it lies; the
    // form's own mouse events come only from the rest of its surface.
    void AddGraphicalControl(GraphicalControl& control) { graphicalControls_.Add(control); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void LoadForm();
    void FocusFirstControl();
    // The keyboard's moves of the focus; each returns whether it took the key.
    bool NavigateByKey(HWND target, WPARAM key);
    bool TabToNextStop(const Control* focused, bool backward);
    bool MoveWithinOptionGroup(const Control& focused, bool backward);
    static bool CanTakeFocus(const Control& control);
    void RaiseMouseDown(int16_t button, int16_t shift, float x, float y) final;
    void RaiseMouseMove(int16_t button, int16_t shift, float x, float y) final;
    void RaiseMouseUp(int16_t button, int16_t shift, float x, float y) final;
    void RaiseClick() final;
    void RaiseKeyDown(int16_t& keyCode, int16_t shift) final;
    void RaisePaint(HDC dc) final;
    bool EraseBackground(HDC dc) final;
    void Destroyed() final;
    void MarkUnloaded();

    std::string caption_;
    BorderStyle borderStyle_ = BorderStyle::None;
    StartUpPosition startUpPosition_ = StartUpPosition::WindowsDefault;
    std::optional<bool> showInTaskbar_;
    bool keyPreview_ = false;
    Color backColor_ = SystemColor(COLOR_BTNFACE);
    HBRUSH backBrush_ = nullptr;
    float storedClientWidth_ = 4800, storedClientHeight_ = 3600;  // twips
    std::vector<Control*> controls_;
    Picture picture_;
    int storedPictureResource_ = 0;
    GraphicalControls graphicalControls_;

    bool loaded_ = false;
    bool shownOnce_ = false;
};

}  // namespace toolkit
