#pragma once
#include <stdexcept>
#include <string>

namespace toolkit {

// A failure that no code of the program handles: it travels up to the
// toolkit, which shows the standard run-time error report and ends the
// program (ReportRunTimeError). Window-free code throws it; the Win32 layer
// catches it at every entry from the system (window procedures, start-up).
class RunTimeError : public std::runtime_error {
public:
    RunTimeError(std::string operation, std::string path, std::string systemMessage);

    const std::string& Operation() const { return operation_; }
    const std::string& Path() const { return path_; }
    const std::string& SystemMessage() const { return systemMessage_; }

private:
    std::string operation_;
    std::string path_;
    std::string systemMessage_;
};

// The report's text: what failed, on which path, and what the system said.
std::string RunTimeErrorReportText(const RunTimeError& error);

// Shows the report and ends the process with a non-zero status. On Windows a
// message box; in the native build the report goes to standard error.
[[noreturn]] void ReportRunTimeError(const RunTimeError& error);

}  // namespace toolkit
