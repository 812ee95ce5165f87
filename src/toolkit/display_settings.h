#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

// The platform's display settings calls (user32's EnumDisplaySettingsA and
// ChangeDisplaySettingsA) behind a small table, so that the code that drives
// them runs without a display and a test can record what it asks for.
namespace toolkit {

// The platform's DEVMODEA record in its 124-byte form: its fields from
// dmDeviceName through dmDisplayFrequency, in its order and widths. The
// system reads dmSize to learn how much of the record it may use.
struct DisplayModeRecord {
    char dmDeviceName[32];
    uint16_t dmSpecVersion;
    uint16_t dmDriverVersion;
    uint16_t dmSize;
    uint16_t dmDriverExtra;
    uint32_t dmFields;
    // Printer fields; for a display the platform uses these 16 bytes for the
    // position, orientation and fixed output of the display.
    int16_t dmOrientation;
    int16_t dmPaperSize;
    int16_t dmPaperLength;
    int16_t dmPaperWidth;
    int16_t dmScale;
    int16_t dmCopies;
    int16_t dmDefaultSource;
    int16_t dmPrintQuality;
    int16_t dmColor;
    int16_t dmDuplex;
    int16_t dmYResolution;
    int16_t dmTTOption;
    int16_t dmCollate;
    char dmFormName[32];
    uint16_t dmLogPixels;
    uint32_t dmBitsPerPel;
    uint32_t dmPelsWidth;
    uint32_t dmPelsHeight;
    uint32_t dmDisplayFlags;
    uint32_t dmDisplayFrequency;
};
static_assert(sizeof(DisplayModeRecord) == 124);
static_assert(offsetof(DisplayModeRecord, dmSize) == 36);
static_assert(offsetof(DisplayModeRecord, dmDriverExtra) == 38);
static_assert(offsetof(DisplayModeRecord, dmFields) == 40);
static_assert(offsetof(DisplayModeRecord, dmBitsPerPel) == 104);
static_assert(offsetof(DisplayModeRecord, dmPelsWidth) == 108);
static_assert(offsetof(DisplayModeRecord, dmPelsHeight) == 112);
static_assert(offsetof(DisplayModeRecord, dmDisplayFlags) == 116);
static_assert(offsetof(DisplayModeRecord, dmDisplayFrequency) == 120);

// dmFields flags of the record's pixel width and height.
constexpr uint32_t kDisplayModePelsWidth = 0x00080000;
constexpr uint32_t kDisplayModePelsHeight = 0x00100000;

struct DisplaySettingsCalls {
    // EnumDisplaySettingsA(deviceName, modeNumber, record): nonzero while the
    // display has a mode of that number, which it writes into the record.
    std::function<int32_t(const char* deviceName, uint32_t modeNumber, DisplayModeRecord& record)>
        EnumerateDisplayMode;
    // ChangeDisplaySettingsA(record, flags): switches to the record's flagged fields.
    std::function<int32_t(DisplayModeRecord& record, uint32_t flags)> ChangeDisplayMode;
};

// The calls in use. On Windows they start as user32's; natively there is no
// display, and a call without calls put here by a test stops the program.
DisplaySettingsCalls& DisplaySettings();

}  // namespace toolkit
