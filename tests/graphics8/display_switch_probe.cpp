// Reads sizes, one "WIDTH HEIGHT" a line, from standard input; switches the
// display to each with ChangeScreenResolution and answers with the screen's
// size in pixels as the system then reports it. Before the first line it
// answers with the size at start.
#include <windows.h>

#include <cstdint>
#include <cstdio>

#include "graphics8/mod_8BitGraphics.h"

namespace {
void ReportScreenSize() {
    std::printf("%d %d\n", GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    std::fflush(stdout);
}
}  // namespace

int main() {
    ReportScreenSize();
    int32_t width = 0, height = 0;
    while (std::scanf("%d %d", &width, &height) == 2) {
        mod_8BitGraphics::ChangeScreenResolution(width, height);
        ReportScreenSize();
    }
    return 0;
}
