#pragma once
#include <windows.h>

#include <array>
#include <cstdint>

// What a loaded picture is made of, as the system reports it.
struct PictureFacts {
    DIBSECTION section{};
    int objectBytes = 0;  // what GetObject filled: sizeof(DIBSECTION) for a DIB section
    std::array<RGBQUAD, 256> colours{};
    UINT colourCount = 0;
};

inline PictureFacts FactsOf(HBITMAP bitmap) {
    PictureFacts facts;
    facts.objectBytes = GetObject(bitmap, sizeof facts.section, &facts.section);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    facts.colourCount = GetDIBColorTable(dc, 0, 256, facts.colours.data());
    SelectObject(dc, previous);
    DeleteDC(dc);
    return facts;
}
