// make_palettes OUTPUT_FOLDER: writes the four palette files of the programs
// from their recipes (palette_recipes.cpp). The files in assets/ are its output.
#include <cstdio>
#include <fstream>
#include <string>

#include "palette_recipes.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    for (const auto& recipe : palette_recipes::AllRecipes()) {
        const std::string path = std::string(argv[1]) + "/" + recipe.FileName;
        const auto bytes = recipe.Make();
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
