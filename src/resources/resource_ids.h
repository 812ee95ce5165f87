#pragma once

// Resources built into every program (src/resources/program.rc.in).
#define ONDREL_RESOURCE_BACKGROUND_PICTURE 101  // the options window's background, 24-bit
