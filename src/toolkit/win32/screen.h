#pragma once

// The toolkit's screen measures: sizes in twips, 1440 to the inch, and the
// twips per pixel of the display in each direction (15 at 96 dots per inch).
namespace toolkit::Screen {

float TwipsPerPixelX();
float TwipsPerPixelY();

// The display's current size in twips.
float Width();
float Height();

// Twips to whole pixels, to the nearest pixel.
int PixelsX(double twips);
int PixelsY(double twips);

}  // namespace toolkit::Screen
