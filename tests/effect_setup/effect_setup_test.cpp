/*
 * Checks plain conversion functions by value: the number that picks the display mode, the joining
 * of folder and palette name, twips to whole pixels, and the folder part of a program's path. The
 * tests share no state, so they can run in any order. The table loops print the input of a failing
 * case.
 */
#include <gtest/gtest.h>

#include <string>

#include "effect/effect_setup.h"
#include "toolkit/program_folder.h"

using effect_setup::DisplayMode;

TEST(EffectSetup, OnlyZeroAndOneChooseADisplayMode) {
    EXPECT_EQ(effect_setup::DisplayModeOf(0), DisplayMode::Windowed);
    EXPECT_EQ(effect_setup::DisplayModeOf(1), DisplayMode::FullScreen);
    for (int16_t other : {int16_t{2}, int16_t{-1}, int16_t{32767}})
        EXPECT_EQ(effect_setup::DisplayModeOf(other), DisplayMode::Stored) << other;
}

TEST(EffectSetup, PalettePathHasOneSeparatorAfterTheFolder) {
    struct Case {
        const char* folder;
        const char* file;
        const char* path;
    };
    const Case cases[] = {
        {"C:\\Demo", "Weird.pal", "C:\\Demo\\Weird.pal"},
        {"D:\\", "Ice Blue.pal", "D:\\Ice Blue.pal"},
        {"Z:\\tmp\\run 1", "Ondrel.pal", "Z:\\tmp\\run 1\\Ondrel.pal"},
        // No palette chosen: the path names the folder itself.
        {"C:\\Demo", "", "C:\\Demo\\"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(effect_setup::PalettePath(c.folder, c.file), c.path) << c.folder << " + " << c.file;
}

TEST(EffectSetup, SavedScreenSizeRoundsHalvesToEven) {
    EXPECT_EQ(effect_setup::PixelsFromTwips(15360.0f, 15.0f), 1024);
    EXPECT_EQ(effect_setup::PixelsFromTwips(11520.0f, 15.0f), 768);
    // 157.5 / 15 = 10.5 goes down to the even 10 and 172.5 / 15 = 11.5 goes up to the even 12.
    // Rounding halves up would give 11 for the first, and cutting off the fraction would give 11
    // for the second, so the pair excludes both.
    EXPECT_EQ(effect_setup::PixelsFromTwips(157.5f, 15.0f), 10);   // 10.5
    EXPECT_EQ(effect_setup::PixelsFromTwips(172.5f, 15.0f), 12);   // 11.5
    EXPECT_EQ(effect_setup::PixelsFromTwips(15367.0f, 15.0f), 1024);  // 1024.47
    EXPECT_EQ(effect_setup::PixelsFromTwips(19200.0f, 12.0f), 1600);  // 120 dots per inch
}

TEST(ProgramFolder, DropsTheFileNameAndKeepsADriveRoot) {
    struct Case {
        const char* program;
        const char* folder;
    };
    // Only a drive root keeps its backslash, because "C:" alone means the current folder of that
    // drive.
    const Case cases[] = {
        {"C:\\Demo\\ondrel640b.exe", "C:\\Demo"},
        {"C:\\ondrel640b.exe", "C:\\"},
        {"Z:\\tmp\\run 1\\launcher.exe", "Z:\\tmp\\run 1"},
        {"\\\\server\\share\\x.exe", "\\\\server\\share"},
    };
    for (const Case& c : cases) EXPECT_EQ(toolkit::ProgramFolderOf(c.program), c.folder) << c.program;
}
