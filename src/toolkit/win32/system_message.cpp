/*
 * Turns Win32 error codes into text, and the last error into an exception.
 */
#include "toolkit/win32/system_message.h"

#include <windows.h>

#include "toolkit/run_time_error.h"

namespace toolkit {

std::string SystemMessage(unsigned long errorCode) {
    char* buffer = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, errorCode, 0, reinterpret_cast<char*>(&buffer), 0, nullptr);
    std::string text = length ? std::string(buffer, length) : std::string();
    // The system allocated the text, so LocalFree releases it; after a failure the pointer is
    // still null, which LocalFree accepts.
    LocalFree(buffer);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    if (text.empty()) text = "system error " + std::to_string(errorCode);
    return text;
}

void RaiseLastError(const std::string& operation, const std::string& path) {
    // The error is read only here, so no other Win32 call may come between the failed one and
    // this.
    throw RunTimeError(operation, path, SystemMessage(GetLastError()));
}

}  // namespace toolkit
