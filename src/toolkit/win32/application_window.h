#pragma once
#include <windows.h>

namespace toolkit {

// The hidden top-level window that owns every form, as the classic forms
// toolkit's hidden main window does. An owned window gets no taskbar button
// of its own, yet window managers treat it as an ordinary window that takes
// the focus when it appears. Made on first use, it lives as long as the
// program and is never shown.
HWND ApplicationWindow();

}  // namespace toolkit
