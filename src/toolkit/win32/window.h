#pragma once
#include <windows.h>

#include <cstdint>

namespace toolkit {

// Mouse buttons and shift state as the toolkit's events pass them.
enum MouseButton : int16_t { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
enum ShiftState : int16_t { kShiftMask = 1, kCtrlMask = 2, kAltMask = 4 };

// The shift state held right now (Shift, Ctrl, Alt bits).
int16_t CurrentShiftState();

// What forms and controls share: one Win32 window and the dispatch of its
// messages to the toolkit's events. Every message enters through one guarded
// window procedure; a window of a system class (for example "BUTTON") is
// subclassed and its own procedure serves as the default.
class Window {
public:
    Window() = default;
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The window handle; null while the window does not exist.
    HWND hWnd() const { return hwnd_; }

    // Repaints the window at once.
    void Refresh();

    // The toolkit object behind a window handle, or null.
    static Window* FromHandle(HWND hwnd);

protected:
    // Creates the window; windowClass null means the toolkit's own class.
    // Fails with the standard run-time error report.
    void CreateWin32Window(const char* windowClass, const char* text, DWORD style, DWORD exStyle,
                           int left, int top, int width, int height, HWND parent);

    // Handles one message; the default raises the mouse events and Click and
    // leaves everything else to DefaultProc. Overrides call the base for
    // messages they do not take.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam);

    // Event hooks for the mouse and keyboard, in pixels of the client area.
    virtual void RaiseMouseDown(int16_t button, int16_t shift, float x, float y);
    virtual void RaiseMouseMove(int16_t button, int16_t shift, float x, float y);
    virtual void RaiseMouseUp(int16_t button, int16_t shift, float x, float y);
    virtual void RaiseClick();
    virtual void RaiseKeyDown(int16_t& keyCode, int16_t shift);
    // Painting of the client area, after the background has been drawn.
    virtual void RaisePaint(HDC dc);
    // Fills the background; the default leaves it to the window class.
    virtual bool EraseBackground(HDC dc);
    // The window is being destroyed (its handle is still valid).
    virtual void Destroyed() {}

private:
    friend LRESULT CALLBACK ToolkitWindowProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT HandleMouse(UINT message, WPARAM wParam, LPARAM lParam);

    HWND hwnd_ = nullptr;
    WNDPROC systemProc_ = nullptr;  // the system class's procedure, when subclassed
    bool leftPressed_ = false;      // a left press on this window awaits its release (Click)
};

// The window procedure of every toolkit window.
LRESULT CALLBACK ToolkitWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace toolkit
