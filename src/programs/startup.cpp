// The entry of every program: the toolkit's start-up shows the options window
// and runs until no window is loaded any more.
#include <windows.h>

#include "options/frmStartUp.h"
#include "toolkit/win32/app.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    return toolkit::RunProgram(frmStartUp);
}
