/*
 * Owns the single table of display calls. The first use of DisplaySettings fills it with the
 * platform's default, and later uses return a reference to the same table, so calls assigned
 * through it stay in force.
 */
#include "toolkit/display_settings.h"

#include <cstdio>
#include <cstdlib>

namespace toolkit {

#ifdef _WIN32
DisplaySettingsCalls User32DisplaySettings();  // toolkit/win32/display_settings.cpp
#else
namespace {
[[noreturn]] void NoDisplay() {
    std::fputs("display settings called in the native build without test calls\n", stderr);
    std::abort();
}
DisplaySettingsCalls NoDisplaySettings() {
    return {[](const char*, uint32_t, DisplayModeRecord&) -> int32_t { NoDisplay(); },
            [](DisplayModeRecord&, uint32_t) -> int32_t { NoDisplay(); }};
}
}  // namespace
#endif

DisplaySettingsCalls& DisplaySettings() {
#ifdef _WIN32
    static DisplaySettingsCalls calls = User32DisplaySettings();
#else
    static DisplaySettingsCalls calls = NoDisplaySettings();
#endif
    return calls;
}

}  // namespace toolkit
