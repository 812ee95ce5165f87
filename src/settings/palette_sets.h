#pragma once

// What the options window offers: a caption and a palette file per option.
struct PaletteOption {
    const char* Caption;
    const char* FileName;
};

struct PaletteSet {
    PaletteOption First;   // optOrange
    PaletteOption Second;  // optIceBlue
    PaletteOption Third;   // optOndrel
};

inline constexpr PaletteSet kPaletteSet1{
    {"Orange", "Orange.pal"}, {"Ice Blue", "Ice Blue.pal"}, {"Ondrel", "Ondrel.pal"}};
inline constexpr PaletteSet kPaletteSet2{
    {"Weird Colors", "Weird.pal"}, {"Ice Blue", "Ice Blue.pal"}, {"Ondrel Colors", "Ondrel.pal"}};

inline constexpr const PaletteSet& PaletteSetNumber(int number) {
    return number == 1 ? kPaletteSet1 : kPaletteSet2;
}
