#pragma once
#include <string>

namespace toolkit {

// The system's own wording for a Win32 error code (GetLastError), for the
// run-time error report.
std::string SystemMessage(unsigned long errorCode);

// Throws RunTimeError for a failed Win32 call, with the system's message for
// the thread's last error.
[[noreturn]] void RaiseLastError(const std::string& operation, const std::string& path = "");

}  // namespace toolkit
