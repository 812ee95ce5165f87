/*
 * Connects each Win32 window to its C++ object through the window's user data and turns messages
 * into virtual calls. ToolkitWindowProc finds the object and passes the message to WindowProc,
 * which sends mouse messages on to HandleMouse, raises the key and paint events itself and hands
 * the rest to DefaultProc. A window of the toolkit's own class is tied to its object during its
 * first message, one of a system class only after creation. A handler may destroy the window,
 * which sets hwnd_ to null, so mouse and key handling check it before going on to the default.
 */
#include "toolkit/win32/window.h"

#include <windowsx.h>

#include "toolkit/win32/guard.h"
#include "toolkit/win32/system_message.h"

namespace toolkit {

namespace {

constexpr const char* kToolkitClass = "OndrelWindow";

void RegisterToolkitClass() {
    static bool registered = false;
    if (registered) return;
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = ToolkitWindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.lpszClassName = kToolkitClass;
    if (!RegisterClassExA(&windowClass)) RaiseLastError("Register the window class");
    // Set only after success, so a failed registration is tried again with the next window.
    registered = true;
}

// The window that CreateWin32Window is creating: its first messages arrive
// before CreateWindowExA has returned the handle.
Window* g_creating = nullptr;

int16_t ButtonsOf(WPARAM keys) {
    int16_t buttons = 0;
    if (keys & MK_LBUTTON) buttons |= kLeftButton;
    if (keys & MK_RBUTTON) buttons |= kRightButton;
    if (keys & MK_MBUTTON) buttons |= kMiddleButton;
    return buttons;
}

}  // namespace

int16_t CurrentShiftState() {
    int16_t shift = 0;
    // GetKeyState is negative while the key is down; Shift and Alt together give 1 + 4 = 5.
    if (GetKeyState(VK_SHIFT) < 0) shift |= kShiftMask;
    if (GetKeyState(VK_CONTROL) < 0) shift |= kCtrlMask;
    if (GetKeyState(VK_MENU) < 0) shift |= kAltMask;
    return shift;
}

Window::~Window() {
    if (hwnd_) {
        // Detaches the object without destroying the window: later messages find no object and go
        // to the system class's procedure or to DefWindowProcA.
        SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
        if (systemProc_) SetWindowLongPtrA(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(systemProc_));
    }
}

Window* Window::FromHandle(HWND hwnd) {
    return hwnd ? reinterpret_cast<Window*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA)) : nullptr;
}

void Window::CreateWin32Window(const char* windowClass, const char* text, DWORD style,
                               DWORD exStyle, int left, int top, int width, int height,
                               HWND parent) {
    RegisterToolkitClass();
    const bool ownClass = windowClass == nullptr;
    // Only the toolkit's class needs this: a window of a system class gets its creation messages
    // through its own procedure.
    g_creating = ownClass ? this : nullptr;
    HWND hwnd = CreateWindowExA(exStyle, ownClass ? kToolkitClass : windowClass, text, style, left,
                                top, width, height, parent, nullptr, GetModuleHandleA(nullptr),
                                nullptr);
    g_creating = nullptr;
    if (!hwnd) RaiseLastError("Create a window");
    if (!ownClass) {
        hwnd_ = hwnd;
        // The pointer must be in place before the procedure is replaced, or ToolkitWindowProc
        // would not find the object.
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        systemProc_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ToolkitWindowProc)));
    }
}

void Window::Refresh() {
    if (hwnd_) RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

LRESULT Window::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (systemProc_) return CallWindowProcA(systemProc_, hwnd_, message, wParam, lParam);
    return DefWindowProcA(hwnd_, message, wParam, lParam);
}

LRESULT Window::HandleMouse(UINT message, WPARAM wParam, LPARAM lParam) {
    // The coordinates are signed: while the mouse is captured, a point to the left of the client
    // area gives a negative x.
    const float x = static_cast<float>(GET_X_LPARAM(lParam));
    const float y = static_cast<float>(GET_Y_LPARAM(lParam));
    const int16_t shift = CurrentShiftState();
    switch (message) {
        case WM_LBUTTONDOWN:
            // A click is a press and a release on the same window: hold the
            // mouse until the release, unless a handler takes it away.
            if (!systemProc_) {
                // Captured before the event is raised, so that a handler that releases the mouse
                // also cancels the click, through WM_CAPTURECHANGED.
                SetCapture(hwnd_);
                leftPressed_ = true;
            }
            RaiseMouseDown(kLeftButton, shift, x, y);
            break;
        case WM_RBUTTONDOWN: RaiseMouseDown(kRightButton, shift, x, y); break;
        case WM_MBUTTONDOWN: RaiseMouseDown(kMiddleButton, shift, x, y); break;
        case WM_MOUSEMOVE: RaiseMouseMove(ButtonsOf(wParam), shift, x, y); break;
        case WM_LBUTTONUP: {
            // ReleaseCapture sends WM_CAPTURECHANGED at once, which clears leftPressed_, so the
            // press is remembered here first.
            const bool wasPressed = leftPressed_;
            if (wasPressed) {
                leftPressed_ = false;
                ReleaseCapture();
            }
            RaiseMouseUp(kLeftButton, shift, x, y);
            RECT client;
            GetClientRect(hwnd_, &client);
            const POINT point = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            // The mouse-up handler may have destroyed the window, hence the check of hwnd_. In a
            // client area 100 pixels wide, a release at x from 0 to 99 can be a click, one at 100
            // cannot.
            if (wasPressed && hwnd_ && PtInRect(&client, point)) RaiseClick();
            break;
        }
        case WM_RBUTTONUP: RaiseMouseUp(kRightButton, shift, x, y); break;
        case WM_MBUTTONUP: RaiseMouseUp(kMiddleButton, shift, x, y); break;
    }
    if (systemProc_ && hwnd_) return DefaultProc(message, wParam, lParam);
    return 0;
}

LRESULT Window::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP:
        case WM_MOUSEMOVE:
            return HandleMouse(message, wParam, lParam);
        case WM_CAPTURECHANGED:
            if (reinterpret_cast<HWND>(lParam) != hwnd_) leftPressed_ = false;
            break;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN: {
            int16_t keyCode = static_cast<int16_t>(wParam);
            RaiseKeyDown(keyCode, CurrentShiftState());
            // The handler gets the key code by reference: 0 swallows the key and another value
            // replaces it, so 13 changed to 9 reaches the default procedure as Tab.
            if (keyCode == 0 || !hwnd_) return 0;
            wParam = static_cast<WPARAM>(static_cast<uint16_t>(keyCode));
            break;
        }
        case WM_ERASEBKGND:
            if (EraseBackground(reinterpret_cast<HDC>(wParam))) return 1;
            break;
        case WM_PAINT:
            // A system class paints itself. For the toolkit's own class BeginPaint also validates
            // the update region, without which WM_PAINT would keep coming.
            if (!systemProc_) {
                PAINTSTRUCT paint;
                HDC dc = BeginPaint(hwnd_, &paint);
                RaisePaint(dc);
                EndPaint(hwnd_, &paint);
                return 0;
            }
            break;
    }
    return DefaultProc(message, wParam, lParam);
}

void Window::RaiseMouseDown(int16_t, int16_t, float, float) {}
void Window::RaiseMouseMove(int16_t, int16_t, float, float) {}
void Window::RaiseMouseUp(int16_t, int16_t, float, float) {}
void Window::RaiseClick() {}
void Window::RaiseKeyDown(int16_t&, int16_t) {}
void Window::RaisePaint(HDC) {}
bool Window::EraseBackground(HDC) { return false; }

LRESULT CALLBACK ToolkitWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* window = Window::FromHandle(hwnd);
    if (!window && g_creating) {
        window = g_creating;
        window->hwnd_ = hwnd;
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
    }
    if (!window) return DefWindowProcA(hwnd, message, wParam, lParam);

    LRESULT result = 0;
    GuardEntry([&] {
        // This is the window's last message. The default procedure must run while systemProc_ and
        // hwnd_ are still set; clearing them afterwards lets the object outlive its window.
        if (message == WM_NCDESTROY) {
            window->Destroyed();
            result = window->DefaultProc(message, wParam, lParam);
            SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
            if (window->systemProc_)
                SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(window->systemProc_));
            window->systemProc_ = nullptr;
            window->hwnd_ = nullptr;
            window->leftPressed_ = false;
            return;
        }
        result = window->WindowProc(message, wParam, lParam);
    });
    return result;
}

}  // namespace toolkit
