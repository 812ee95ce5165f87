#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "asset_file.h"
#include "palette_recipes.h"

// A recipe changed without regenerating (or a file edited by hand) would ship
// programs whose colours no generator reproduces.
TEST(PaletteFiles, AreWhatTheirRecipesMake) {
    for (const auto& recipe : palette_recipes::AllRecipes()) {
        const auto made = recipe.Make();
        EXPECT_EQ(ReadAsset(recipe.FileName), std::vector<uint8_t>(made.begin(), made.end()))
            << recipe.FileName << ": run the 'assets' target";
    }
}

// Frame bytes run from 2 to 254. A jump between neighbouring entries there
// shows as a hard contour line in the moving effect; a palette that is too
// dark or too flat makes the effect unreadable.
TEST(PaletteFiles, RampSmoothlyOverTheShownEntries) {
    for (const auto& recipe : palette_recipes::AllRecipes()) {
        const auto pal = recipe.Make();
        int largestStep = 0, brightest = 0, darkest = 255 * 3;
        for (int i = 2; i <= 254; ++i) {
            int sum = 0;
            for (int channel = 0; channel < 3; ++channel) {
                const int value = pal[size_t(4 * i + channel)];
                sum += value;
                if (i > 2) {
                    largestStep = std::max(largestStep,
                                           std::abs(value - int(pal[size_t(4 * (i - 1) + channel)])));
                }
            }
            brightest = std::max(brightest, sum);
            darkest = std::min(darkest, sum);
            EXPECT_EQ(pal[size_t(4 * i + 3)], 0) << recipe.FileName << " entry " << i;
        }
        EXPECT_LE(largestStep, 40) << recipe.FileName;
        EXPECT_GE(brightest - darkest, 300) << recipe.FileName;
    }
}

TEST(PaletteFiles, OrangeIsWarmAndIceBlueCold) {
    const auto orange = palette_recipes::Orange();
    const auto iceBlue = palette_recipes::IceBlue();
    for (int i = 2; i <= 254; ++i) {
        const size_t at = size_t(4 * i);  // blue, green, red
        EXPECT_GE(orange[at + 2], orange[at + 1]) << "Orange entry " << i;
        EXPECT_GE(orange[at + 1], orange[at + 0]) << "Orange entry " << i;
        EXPECT_GE(iceBlue[at + 0], iceBlue[at + 1]) << "Ice Blue entry " << i;
        EXPECT_GE(iceBlue[at + 1], iceBlue[at + 2]) << "Ice Blue entry " << i;
    }
}
