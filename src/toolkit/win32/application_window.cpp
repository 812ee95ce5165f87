/*
 * Registers a window class and creates one zero-sized pop-up window on the first call, then keeps
 * returning the same handle.
 */
#include "toolkit/win32/application_window.h"

#include "toolkit/win32/system_message.h"

namespace toolkit {

HWND ApplicationWindow() {
    static HWND window = nullptr;
    if (window) return window;
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "OndrelApplication";
    if (!RegisterClassExA(&windowClass)) RaiseLastError("Register the window class");
    // WS_POPUP without WS_VISIBLE keeps the window hidden after its creation.
    window = CreateWindowExA(0, windowClass.lpszClassName, "", WS_POPUP, 0, 0, 0, 0, nullptr,
                             nullptr, windowClass.hInstance, nullptr);
    if (!window) RaiseLastError("Create a window");
    return window;
}

}  // namespace toolkit
