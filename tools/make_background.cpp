// make_background OUTPUT.bmp: writes the options window's background picture
// (background_picture.cpp). assets/background.bmp is its output.
#include <cstdio>
#include <fstream>

#include "background_picture.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.bmp\n", argv[0]);
        return 2;
    }
    const auto bytes = background_picture::MakeBackgroundBitmapFile();
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
