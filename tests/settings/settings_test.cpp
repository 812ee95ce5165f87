/*
 * Pins the run settings' starting values and the caption and file name of each option in palette
 * sets 1 and 2.
 */
#include <gtest/gtest.h>

#include <string>

#include "settings/mod_Globals.h"
#include "settings/palette_sets.h"

// Reads the globals as they stand, so it holds only if nothing earlier in the process has changed
// them.
TEST(RunSettings, StartWindowedWithNoPaletteChosen) {
    EXPECT_EQ(mod_Globals::g_Fullscreen, 0);
    EXPECT_TRUE(mod_Globals::g_PaletteFile.empty());
}

TEST(PaletteSets, OfferTheirCaptionsAndFiles) {
    struct Case {
        int set;
        const char* captions[3];
        const char* files[3];
    };
    const Case cases[] = {
        {1, {"Orange", "Ice Blue", "Ondrel"}, {"Orange.pal", "Ice Blue.pal", "Ondrel.pal"}},
        {2, {"Weird Colors", "Ice Blue", "Ondrel Colors"}, {"Weird.pal", "Ice Blue.pal", "Ondrel.pal"}},
    };
    for (const Case& c : cases) {
        const PaletteSet& set = PaletteSetNumber(c.set);
        const PaletteOption options[] = {set.First, set.Second, set.Third};
        for (int i = 0; i < 3; ++i) {
            // Converting to std::string compares the characters; two bare char pointers would be
            // compared by address.
            EXPECT_EQ(std::string(options[i].Caption), c.captions[i]) << "set " << c.set;
            EXPECT_EQ(std::string(options[i].FileName), c.files[i]) << "set " << c.set;
        }
    }
}
