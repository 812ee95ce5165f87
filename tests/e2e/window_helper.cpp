// A test helper that does what a person could do with a window manager and
// its own eyes, from inside the Wine session:
//
//   window_helper close TITLE   ask the top-level window TITLE to close (WM_CLOSE)
//   window_helper texts TITLE   print the texts of its child windows, one a line
//
// Exit status 0 when such a window was found, 1 when not, 2 on bad usage.
#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

BOOL CALLBACK PrintText(HWND child, LPARAM) {
    char text[1024] = {};
    if (GetWindowTextA(child, text, sizeof text) > 0) std::printf("%s\n", text);
    return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    HWND window = FindWindowA(nullptr, argv[2]);
    if (!window) return 1;
    if (std::strcmp(argv[1], "close") == 0) return PostMessageA(window, WM_CLOSE, 0, 0) ? 0 : 1;
    if (std::strcmp(argv[1], "texts") == 0) {
        EnumChildWindows(window, PrintText, 0);
        std::fflush(stdout);
        return 0;
    }
    return 2;
}
