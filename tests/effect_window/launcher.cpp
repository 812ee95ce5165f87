// A test program: shows the effect window at once, with the run settings
// taken from its command line instead of the options window:
//
//   launcher FULLSCREEN [PALETTE_FILE]
//
// FULLSCREEN is the number for g_Fullscreen; PALETTE_FILE the palette file's
// name in the program's folder (none: the empty name).
#include <windows.h>

#include <cstdlib>

#include "effect/frmMain.h"
#include "settings/mod_Globals.h"
#include "toolkit/win32/app.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    if (__argc > 1) mod_Globals::g_Fullscreen = static_cast<int16_t>(std::atoi(__argv[1]));
    if (__argc > 2) mod_Globals::g_PaletteFile = __argv[2];
    return toolkit::RunProgram(frmMain);
}
