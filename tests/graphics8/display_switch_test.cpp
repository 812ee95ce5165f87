/*
 * Replaces the display calls with a recording fake, so that ChangeScreenResolution can be tested
 * without switching the real screen. A test fills the list of modes, calls the function and then
 * compares the recorded enumerations and change requests. The records matter as much as the number
 * of calls, since one record is passed from call to call and what stays in it reaches the final
 * request. The fake is installed before each test and the former calls are put back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "graphics8/mod_8BitGraphics.h"
#include "toolkit/display_settings.h"

using mod_8BitGraphics::ChangeScreenResolution;
using toolkit::DisplayModeRecord;

namespace {

// A display with a list of modes that records every call, each with the
// record as it was handed over.
class RecordingDisplay : public testing::Test {
protected:
    struct Enumeration {
        bool nullDevice;
        uint32_t modeNumber;
        DisplayModeRecord record;
    };
    struct Change {
        DisplayModeRecord record;
        uint32_t flags;
    };

    void SetUp() override {
        saved_ = toolkit::DisplaySettings();
        // The calls are shared by the whole program and these lambdas hold this fixture's address,
        // so TearDown has to restore the saved ones before the fixture is gone.
        toolkit::DisplaySettings() = {
            [this](const char* device, uint32_t mode, DisplayModeRecord& record) -> int32_t {
                // The copy is taken before the record is overwritten, so it shows what the caller
                // passed in.
                enumerations_.push_back({device == nullptr, mode, record});
                if (mode < modes_.size()) {
                    record = modes_[mode];
                    return 1;
                }
                // Without a record to leave behind, a failed call does not touch the caller's.
                if (failureLeaves_) record = *failureLeaves_;
                return 0;
            },
            [this](DisplayModeRecord& record, uint32_t flags) -> int32_t {
                changes_.push_back({record, flags});
                return -2;  // DISP_CHANGE_BADMODE: must not matter
            }};
    }
    void TearDown() override { toolkit::DisplaySettings() = std::move(saved_); }

    // A mode as a real display describes it, with a dmSize and dmDriverExtra
    // of its own and every field of interest filled.
    static DisplayModeRecord Mode(uint32_t width, uint32_t height, uint32_t bits, uint32_t hertz) {
        DisplayModeRecord mode;
        // Fills every byte with a nonzero value, so that bytes carried over or cleared can be told
        // apart. The 220 and 16 below differ from the 124 and 0 that the caller must set again
        // before each call.
        std::memset(&mode, 0x5A, sizeof mode);
        mode.dmSize = 220;
        mode.dmDriverExtra = 16;
        mode.dmFields = 0x005C0000;  // bits per pel, width, height, display flags, frequency
        mode.dmBitsPerPel = bits;
        mode.dmPelsWidth = width;
        mode.dmPelsHeight = height;
        mode.dmDisplayFlags = 0x2;
        mode.dmDisplayFrequency = hertz;
        return mode;
    }

    std::vector<DisplayModeRecord> modes_;
    // Not owned: the record it points to must live until the call under test has returned.
    const DisplayModeRecord* failureLeaves_ = nullptr;
    std::vector<Enumeration> enumerations_;
    std::vector<Change> changes_;

private:
    toolkit::DisplaySettingsCalls saved_;
};

// Bytes 36 to 39 hold dmSize and dmDriverExtra, which the caller fills in even on a fresh record.
bool AllZeroBut36To39(const DisplayModeRecord& record) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    for (std::size_t i = 0; i < sizeof record; ++i)
        if ((i < 36 || i > 39) && bytes[i] != 0) return false;
    return true;
}

}  // namespace

TEST_F(RecordingDisplay, EnumeratesEveryModeOnceThenRequestsOnlyTheSize) {
    modes_ = {Mode(1024, 768, 32, 60), Mode(640, 480, 16, 75), Mode(320, 200, 8, 70)};
    const DisplayModeRecord leftByFailure = Mode(800, 600, 24, 85);
    failureLeaves_ = &leftByFailure;
    const int32_t width = 640, height = 480;

    ChangeScreenResolution(width, height);

    // Three modes take four calls, numbered 0 to 3; the failure of the last one ends the
    // enumeration.
    ASSERT_EQ(enumerations_.size(), modes_.size() + 1);
    for (uint32_t i = 0; i < enumerations_.size(); ++i) {
        const Enumeration& call = enumerations_[i];
        EXPECT_TRUE(call.nullDevice);
        EXPECT_EQ(call.modeNumber, i);
        EXPECT_EQ(call.record.dmSize, 124);
        EXPECT_EQ(call.record.dmDriverExtra, 0);
        // The record is never cleared between calls: it holds the previous mode.
        if (i > 0) {
            EXPECT_EQ(call.record.dmPelsWidth, modes_[i - 1].dmPelsWidth) << i;
        }
    }
    EXPECT_TRUE(AllZeroBut36To39(enumerations_[0].record));

    ASSERT_EQ(changes_.size(), 1u);
    const DisplayModeRecord& request = changes_[0].record;
    EXPECT_EQ(changes_[0].flags, 0u);
    EXPECT_EQ(request.dmSize, 124);
    EXPECT_EQ(request.dmDriverExtra, 0);
    // The flags for width and height alone, 0x00080000 and 0x00100000, so the other values left in
    // the record are not part of the request.
    EXPECT_EQ(request.dmFields, 0x00180000u);
    EXPECT_EQ(request.dmPelsWidth, 640u);
    EXPECT_EQ(request.dmPelsHeight, 480u);
    // What the last enumeration call left stays, unflagged.
    EXPECT_EQ(request.dmBitsPerPel, 24u);
    EXPECT_EQ(request.dmDisplayFlags, 0x2u);
    EXPECT_EQ(request.dmDisplayFrequency, 85u);
    EXPECT_EQ(std::memcmp(request.dmDeviceName, leftByFailure.dmDeviceName, 32), 0);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
}

TEST_F(RecordingDisplay, ADisplayWhoseFirstEnumerationFailsStillGetsTheRequest) {
    const int32_t width = 320, height = 200;
    ChangeScreenResolution(width, height);

    ASSERT_EQ(enumerations_.size(), 1u);
    EXPECT_EQ(enumerations_[0].modeNumber, 0u);
    ASSERT_EQ(changes_.size(), 1u);
    const DisplayModeRecord& request = changes_[0].record;
    EXPECT_EQ(request.dmFields, 0x00180000u);
    EXPECT_EQ(request.dmPelsWidth, 320u);
    EXPECT_EQ(request.dmPelsHeight, 200u);
    // No call wrote to the record here, so the unflagged fields are still zero.
    EXPECT_EQ(request.dmBitsPerPel, 0u);
    EXPECT_EQ(request.dmDisplayFrequency, 0u);
    EXPECT_EQ(changes_[0].flags, 0u);
}

TEST_F(RecordingDisplay, EachCallStartsFromAZeroRecord) {
    modes_ = {Mode(1024, 768, 32, 60), Mode(640, 480, 32, 60)};
    const DisplayModeRecord leftByFailure = Mode(640, 480, 32, 60);
    failureLeaves_ = &leftByFailure;
    const int32_t frameWidth = 640, frameHeight = 480, savedWidth = 1024, savedHeight = 768;

    ChangeScreenResolution(frameWidth, frameHeight);
    ChangeScreenResolution(savedWidth, savedHeight);

    // Two modes make three enumeration calls per switch, so index 3 is the first call of the
    // second switch. A zero record there shows that nothing of the 640 x 480 request was kept.
    ASSERT_EQ(enumerations_.size(), 6u);
    EXPECT_EQ(enumerations_[3].modeNumber, 0u);
    EXPECT_EQ(enumerations_[3].record.dmSize, 124);
    EXPECT_TRUE(AllZeroBut36To39(enumerations_[3].record));
    ASSERT_EQ(changes_.size(), 2u);
    EXPECT_EQ(changes_[1].record.dmPelsWidth, 1024u);
    EXPECT_EQ(changes_[1].record.dmPelsHeight, 768u);
}
