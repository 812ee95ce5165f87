#include <windows.h>

#include "toolkit/display_settings.h"

namespace toolkit {

// The SDK's DEVMODEA is longer than our record, but the system reads and
// writes only the dmSize bytes (124) that the record announces.
DisplaySettingsCalls User32DisplaySettings() {
    return {[](const char* deviceName, uint32_t modeNumber, DisplayModeRecord& record) -> int32_t {
                return EnumDisplaySettingsA(deviceName, modeNumber,
                                            reinterpret_cast<DEVMODEA*>(&record));
            },
            [](DisplayModeRecord& record, uint32_t flags) -> int32_t {
                return ChangeDisplaySettingsA(reinterpret_cast<DEVMODEA*>(&record), flags);
            }};
}

}  // namespace toolkit
