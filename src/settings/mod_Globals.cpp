/*
 * Defines the run settings, which start as windowed with no palette chosen.
 */
#include "settings/mod_Globals.h"

namespace mod_Globals {
int16_t g_Fullscreen = 0;
std::string g_PaletteFile;
}  // namespace mod_Globals
