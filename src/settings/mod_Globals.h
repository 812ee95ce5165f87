#pragma once
#include <cstdint>
#include <string>

// The run settings: written by the options window on "Begin", read by the
// effect window's set-up. They live for the whole process.
namespace mod_Globals {
extern int16_t g_Fullscreen;       // 1 full screen, 0 windowed
extern std::string g_PaletteFile;  // palette file name, without folder
}  // namespace mod_Globals
