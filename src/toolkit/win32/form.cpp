/*
 * Runs a form's life from stored settings to window and back, and routes keys, mouse and painting
 * inside it. Loading creates the form's window, then its controls' windows, and only then raises
 * Load; unloading reverses the bookkeeping before the window is destroyed. Queued keys pass
 * through preview, then focus navigation, then normal dispatch. Mouse events are offered to the
 * windowless controls before the form's own handlers. A list of loaded forms, shared by all
 * instances, answers whether any form is still loaded.
 */
#include "toolkit/win32/form.h"

#include <algorithm>
#include <utility>

#include "toolkit/win32/application_window.h"
#include "toolkit/win32/option_button.h"
#include "toolkit/win32/picture_drawing.h"
#include "toolkit/win32/picture_resource.h"
#include "toolkit/win32/screen.h"

namespace toolkit {

namespace {
// A function-local static is built on first use, so the list is ready even for a form used during
// static initialisation.
std::vector<Form*>& LoadedForms() {
    static std::vector<Form*> forms;
    return forms;
}

bool IsWithin(HWND window, HWND ancestor) {
    return window && (window == ancestor || IsChild(ancestor, window));
}

// Option buttons with the same container form one group; a control is not
// in a group with itself.
bool InSameOptionGroup(const Control* a, const Control* b) {
    return a && b && a != b && dynamic_cast<const OptionButton*>(a) &&
           dynamic_cast<const OptionButton*>(b) && a->Container() == b->Container();
}

bool IsSelectedOption(const Control* control) {
    const auto* option = dynamic_cast<const OptionButton*>(control);
    return option && option->Value();
}
}  // namespace

Form::~Form() {
    // Leaves no dangling pointer in the list of loaded forms; for a form that is not loaded this
    // changes nothing.
    MarkUnloaded();
    if (backBrush_) DeleteObject(backBrush_);
}

void Form::SetBackColor(Color color) {
    backColor_ = color;
    if (backBrush_) DeleteObject(backBrush_);
    // The next erase finds no brush and makes one in the new colour.
    backBrush_ = nullptr;
    if (hWnd()) InvalidateRect(hWnd(), nullptr, TRUE);
}

void Form::SetStoredClientSize(float widthTwips, float heightTwips) {
    storedClientWidth_ = widthTwips;
    storedClientHeight_ = heightTwips;
}

void Form::SetPicture(Picture picture) {
    picture_ = std::move(picture);
    if (hWnd()) InvalidateRect(hWnd(), nullptr, TRUE);
}

// Only the pointer is kept, so the control must outlive its use by the form. The position in
// controls_ sets both the creation order and the tab order.
void Form::AddControl(Control& control, Control* container) {
    control.container_ = container;
    controls_.push_back(&control);
}

Form* Form::FromHandle(HWND hwnd) { return dynamic_cast<Form*>(Window::FromHandle(hwnd)); }

bool Form::AnyLoaded() { return !LoadedForms().empty(); }

void Form::LoadForm() {
    if (loaded_) return;
    // A picture already present wins over the resource. Since unloading keeps picture_, a later
    // load does not read the resource again.
    if (storedPictureResource_ && !picture_) picture_ = LoadPictureResource(storedPictureResource_);
    // Set before any window is made and before Load runs, so a Show called from Load does not
    // start a second load.
    loaded_ = true;
    shownOnce_ = false;
    LoadedForms().push_back(this);

    DWORD style = WS_CLIPCHILDREN;
    DWORD exStyle = 0;
    switch (borderStyle_) {
        case BorderStyle::None: style |= WS_POPUP; break;
        case BorderStyle::FixedToolWindow:
            style |= WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
            exStyle |= WS_EX_TOOLWINDOW;
            break;
    }
    // Ownership keeps a form off the taskbar; WS_EX_APPWINDOW puts it back.
    // The tool window's style would keep it off too, but then some window
    // managers (openbox) do not give it the focus when it appears.
    if (showInTaskbar_.value_or(borderStyle_ != BorderStyle::FixedToolWindow))
        exStyle |= WS_EX_APPWINDOW;
    // The stored size is that of the client area. AdjustWindowRectEx grows the rectangle outwards,
    // which can make left and top negative, so the outer size is taken below as differences.
    RECT outer = {0, 0, Screen::PixelsX(storedClientWidth_), Screen::PixelsY(storedClientHeight_)};
    AdjustWindowRectEx(&outer, style, FALSE, exStyle);
    // Only an overlapped window can be placed by the window system.
    const bool systemPlaces = borderStyle_ != BorderStyle::None &&
                              startUpPosition_ == StartUpPosition::WindowsDefault;
    const int position = systemPlaces ? CW_USEDEFAULT : 0;
    CreateWin32Window(nullptr, caption_.c_str(), style, exStyle, position, position,
                      outer.right - outer.left, outer.bottom - outer.top, ApplicationWindow());
    graphicalControls_.AttachTo(hWnd());
    // A container's handle is read here, so its own window must already exist; that is why
    // containers have to be added before their contents.
    for (Control* control : controls_)
        control->Create(control->container_ ? control->container_->hWnd() : hWnd());
    // Comes last, so that a derived form's Load finds every control's window in place. Load may
    // also unload the form, so callers must check hWnd() afterwards.
    Load();
}

void Form::Show() {
    LoadForm();
    if (!hWnd()) return;  // Load unloaded the form again
    // Centring happens once per load, so a form that was moved, hidden and shown again stays where
    // it was.
    if (!shownOnce_) {
        shownOnce_ = true;
        if (startUpPosition_ == StartUpPosition::CenterScreen) {
            RECT rect;
            GetWindowRect(hWnd(), &rect);
            // A form 400 pixels wide on a screen 1920 wide gets left = (1920 - 400) / 2 = 760.
            const int left = (GetSystemMetrics(SM_CXSCREEN) - (rect.right - rect.left)) / 2;
            const int top = (GetSystemMetrics(SM_CYSCREEN) - (rect.bottom - rect.top)) / 2;
            SetWindowPos(hWnd(), nullptr, left, top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    ShowWindow(hWnd(), SW_SHOW);
}

void Form::Hide() {
    if (hWnd()) ShowWindow(hWnd(), SW_HIDE);
}

void Form::Unload() {
    if (!loaded_) return;
    HWND hwnd = hWnd();
    // Done before DestroyWindow, so code that runs during the destruction sees the form as
    // unloaded, and a nested Unload returns at once.
    MarkUnloaded();
    if (hwnd) DestroyWindow(hwnd);
}

// May run more than once for the same unload, from Unload and again from Destroyed: the second
// time there is nothing left to erase.
void Form::MarkUnloaded() {
    loaded_ = false;
    shownOnce_ = false;
    auto& forms = LoadedForms();
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
}

void Form::Destroyed() {
    // The windowless controls hold the form's handle for redrawing, so they must let go of it once
    // the window is gone.
    graphicalControls_.AttachTo(nullptr);
    MarkUnloaded();
}

void Form::CloseRequest() { Unload(); }

// Without a window this does nothing, and the value is not remembered for a later load. The
// current height is read back because SetWindowPos takes both dimensions.
void Form::SetWidth(float twips) {
    if (!hWnd()) return;
    RECT rect;
    GetWindowRect(hWnd(), &rect);
    SetWindowPos(hWnd(), nullptr, 0, 0, Screen::PixelsX(twips), rect.bottom - rect.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::SetHeight(float twips) {
    if (!hWnd()) return;
    RECT rect;
    GetWindowRect(hWnd(), &rect);
    SetWindowPos(hWnd(), nullptr, 0, 0, rect.right - rect.left, Screen::PixelsY(twips),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A client rectangle starts at 0, so its right edge is the width; without a window the result is
// 0.
float Form::ScaleWidth() const {
    RECT client = {};
    if (hWnd()) GetClientRect(hWnd(), &client);
    return static_cast<float>(client.right);
}

float Form::ScaleHeight() const {
    RECT client = {};
    if (hWnd()) GetClientRect(hWnd(), &client);
    return static_cast<float>(client.bottom);
}

bool Form::CanTakeFocus(const Control& control) {
    return control.TabStop() && control.hWnd() && IsWindowEnabled(control.hWnd()) &&
           IsWindowVisible(control.hWnd());
}

void Form::FocusFirstControl() {
    HWND focus = GetFocus();
    // A control of this form that already has the focus keeps it, for instance when Load or an
    // earlier activation put it there.
    if (focus && IsChild(hWnd(), focus)) return;
    for (Control* control : controls_) {
        if (CanTakeFocus(*control)) {
            control->SetFocus();
            return;
        }
    }
    // With no control able to take it, the form itself gets the focus and so receives the keys.
    SetFocus(hWnd());
}

bool Form::NavigateByKey(HWND target, WPARAM key) {
    // Stays null when the target is the form itself or a window that belongs to none of its
    // controls. Tab still works then, but the arrow keys are not taken.
    const Control* focused = nullptr;
    for (const Control* control : controls_)
        if (control->hWnd() == target) focused = control;
    switch (key) {
        case VK_TAB: return TabToNextStop(focused, (CurrentShiftState() & kShiftMask) != 0);
        case VK_UP:
        case VK_LEFT: return focused && MoveWithinOptionGroup(*focused, true);
        case VK_DOWN:
        case VK_RIGHT: return focused && MoveWithinOptionGroup(*focused, false);
    }
    return false;
}

// An option group is one stop, entered at its selected option (at the
// first one met when none is selected); the arrow keys move inside it.
bool Form::TabToNextStop(const Control* focused, bool backward) {
    std::vector<Control*> stops;
    for (Control* control : controls_)
        if (CanTakeFocus(*control)) stops.push_back(control);
    if (stops.empty()) return false;  // the key is the form's own
    const size_t count = stops.size();
    // With three stops and none focused, forward starts from 2 and first tries (2 + 1) % 3 = 0;
    // backward starts from 0 and first tries (0 + 3 - 1) % 3 = 2.
    size_t from = backward ? 0 : count - 1;  // so that the first step lands on an end
    for (size_t i = 0; i < count; ++i)
        if (stops[i] == focused) from = i;
    for (size_t step = 1; step <= count; ++step) {
        // Going backward adds count - step instead of subtracting step, because the indexes are
        // unsigned and would wrap below zero.
        Control* candidate = stops[(from + (backward ? count - step : step)) % count];
        // Back at the start after a full round: the focus stays put, yet the key still counts as
        // taken.
        if (candidate == focused) break;
        if (InSameOptionGroup(candidate, focused)) continue;
        // An unselected option is passed over when a selected one in its group can be reached, so
        // entering the group lands on the selected one in either direction.
        const bool groupHasAnotherSelected =
            !IsSelectedOption(candidate) &&
            std::any_of(stops.begin(), stops.end(), [candidate](const Control* other) {
                return InSameOptionGroup(candidate, other) && IsSelectedOption(other);
            });
        if (groupHasAnotherSelected) continue;
        candidate->SetFocus();
        break;
    }
    return true;
}

// The classic round: past the last option of the group comes the first.
bool Form::MoveWithinOptionGroup(const Control& focused, bool backward) {
    if (!dynamic_cast<const OptionButton*>(&focused)) return false;
    std::vector<Control*> group;
    size_t from = 0;
    for (Control* control : controls_) {
        if (control == &focused) from = group.size();
        // The focused option is admitted without the CanTakeFocus test, so the group has at least
        // one member and the modulo below does not divide by zero.
        if (control == &focused || (InSameOptionGroup(control, &focused) && CanTakeFocus(*control)))
            group.push_back(control);
    }
    const size_t count = group.size();
    // From the first of three options, backward gives (0 + 2) % 3 = 2, the last. A group of one
    // gives index 0 and focuses the same option again.
    group[(from + (backward ? count - 1 : 1)) % count]->SetFocus();
    return true;
}

LRESULT Form::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:
            CloseRequest();
            return 0;
        case WM_ACTIVATE:
            // The high word is nonzero for a minimised window, which is left to the base class.
            // Otherwise the message ends here, because the default handling would move the focus
            // to the form's own window.
            if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam)) {
                FocusFirstControl();
                return 0;
            }
            break;
    }
    return Window::WindowProc(message, wParam, lParam);
}

void Form::DispatchQueuedMessage(MSG& message) {
    if ((message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) && message.hwnd) {
        // A key for a control goes through its form's KeyDown first; a key
        // for the form itself reaches KeyDown through the window procedure.
        Form* form = FromHandle(GetAncestor(message.hwnd, GA_ROOT));
        if (form && form->keyPreview_ && message.hwnd != form->hWnd() &&
            IsWithin(message.hwnd, form->hWnd())) {
            int16_t keyCode = static_cast<int16_t>(message.wParam);
            form->KeyDown(keyCode, CurrentShiftState());
            // A handler may cancel the key by zeroing it, or destroy the control it was meant for;
            // in both cases there is nothing to deliver.
            if (keyCode == 0 || !IsWindow(message.hwnd)) return;
            // Going through uint16_t avoids sign extension: a keyCode of -1 becomes 65535, not a
            // value with all the upper bits set.
            message.wParam = static_cast<WPARAM>(static_cast<uint16_t>(keyCode));
        }
        // Alt combinations arrive as WM_SYSKEYDOWN and so do not navigate. A key taken here is
        // neither translated nor dispatched, so it yields no character and the control's own key
        // handler does not see it.
        if (message.message == WM_KEYDOWN && form && IsWithin(message.hwnd, form->hWnd()) &&
            form->NavigateByKey(message.hwnd, message.wParam))
            return;
    }
    TranslateMessage(&message);
    DispatchMessageA(&message);
}

void Form::MouseDown(int16_t, int16_t, float, float) {}
void Form::MouseMove(int16_t, int16_t, float, float) {}

void Form::RaiseMouseDown(int16_t button, int16_t shift, float x, float y) {
    // The form's handler runs only if no windowless control lies under the point, even when the
    // one there has no handler of its own.
    if (!graphicalControls_.MouseDown(button, shift, x, y)) MouseDown(button, shift, x, y);
}
void Form::RaiseMouseMove(int16_t button, int16_t shift, float x, float y) {
    if (!graphicalControls_.MouseMove(button, shift, x, y)) MouseMove(button, shift, x, y);
}
void Form::RaiseMouseUp(int16_t button, int16_t shift, float x, float y) {
    graphicalControls_.MouseUp(button, shift, x, y);
}
void Form::RaiseClick() { graphicalControls_.Click(); }
void Form::RaiseKeyDown(int16_t& keyCode, int16_t shift) { KeyDown(keyCode, shift); }
void Form::RaisePaint(HDC dc) {
    // Drawn before the form's Paint, so whatever Paint draws lies on top of the windowless
    // controls.
    graphicalControls_.Draw(dc);
    Paint(dc);
}

bool Form::EraseBackground(HDC dc) {
    // The brush is kept for later erases; SetBackColor and the destructor delete it.
    if (!backBrush_) backBrush_ = CreateSolidBrush(ToRgb(backColor_));
    RECT client;
    GetClientRect(hWnd(), &client);
    FillRect(dc, &client, backBrush_);
    DrawPictureAt(dc, picture_, 0, 0);
    return true;
}

}  // namespace toolkit
