#include <cstring>

#include "graphics8/mod_8BitGraphics.h"
#include "toolkit/display_settings.h"

namespace mod_8BitGraphics {

void ChangeScreenResolution(const int32_t& width, const int32_t& height) {
    toolkit::DisplaySettingsCalls& calls = toolkit::DisplaySettings();

    toolkit::DisplayModeRecord record;
    std::memset(&record, 0, sizeof record);

    // Walk every mode of the current display. Nothing of it is examined: the
    // record simply keeps what the last call, the failing one, left in it.
    uint32_t modeNumber = 0;
    int32_t found;
    do {
        record.dmSize = sizeof record;
        record.dmDriverExtra = 0;
        found = calls.EnumerateDisplayMode(nullptr, modeNumber, record);
        ++modeNumber;
    } while (found != 0);

    // Only the size is asked for; depth and frequency stay unflagged.
    record.dmFields = toolkit::kDisplayModePelsWidth | toolkit::kDisplayModePelsHeight;
    record.dmPelsWidth = static_cast<uint32_t>(width);
    record.dmPelsHeight = static_cast<uint32_t>(height);
    record.dmSize = sizeof record;
    record.dmDriverExtra = 0;
    // Flags 0: at once and not stored; whether the display took it is not our concern.
    calls.ChangeDisplayMode(record, 0);
}

}  // namespace mod_8BitGraphics
