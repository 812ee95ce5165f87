#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The recipes of the four palette files. A palette is 256 entries of blue,
// green, red, reserved (a bitmap colour table), 1,024 bytes. A frame byte is
// the sum of two wave-buffer bytes of 1 to 127, so only entries 2 to 254 ever
// show; the recipes spread their ramps over exactly that range.
namespace palette_recipes {

using PaletteBytes = std::array<uint8_t, 1024>;

struct Recipe {
    std::string FileName;
    PaletteBytes (*Make)();
};

PaletteBytes Orange();    // warm: dark ember, red, orange, pale gold
PaletteBytes IceBlue();   // cold: deep navy, steel blue, sky, frost white
PaletteBytes Weird();     // bold: red, green and blue as sines of unrelated frequencies
PaletteBytes Ondrel();    // the product's own: purple, magenta, gold, plum, in a cycle

const std::vector<Recipe>& AllRecipes();

}  // namespace palette_recipes
