/*
 * Runs the message loop and provides the program's folder and its immediate end. RunProgram waits
 * for messages while a form is loaded, whereas DoEvents drains the queue without waiting; both
 * pass messages on to Form.
 */
#include "toolkit/win32/app.h"

#include <windows.h>

#include <vector>

#include "toolkit/program_folder.h"
#include "toolkit/win32/form.h"
#include "toolkit/win32/guard.h"
#include "toolkit/win32/system_message.h"

namespace toolkit {

std::string App::Path() {
    std::vector<char> path(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) RaiseLastError("Find the program's folder");
        // A length equal to the buffer size means the path was cut off, so the buffer doubles,
        // from 260 to 520 characters and onward.
        if (length < path.size()) return ProgramFolderOf(std::string(path.data(), length));
        path.resize(path.size() * 2);
    }
}

void DoEvents() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // Leave it for the start-up's message loop.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        Form::DispatchQueuedMessage(message);
    }
}

void End() { ExitProcess(0); }

int RunProgram(Form& startUpForm) {
    int status = 0;
    GuardEntry([&] {
        startUpForm.Show();
        MSG message;
        while (Form::AnyLoaded()) {
            // GetMessageA has three outcomes: 0 for WM_QUIT, -1 for an error, anything else a
            // message.
            const BOOL got = GetMessageA(&message, nullptr, 0, 0);
            if (got == 0) {
                status = static_cast<int>(message.wParam);
                break;
            }
            if (got == -1) RaiseLastError("Process the program's events");
            Form::DispatchQueuedMessage(message);
        }
    });
    // Still 0 when the loop ended because no form was left.
    return status;
}

}  // namespace toolkit
