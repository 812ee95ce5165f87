/*
 * Turns the parts of a failure into text and ends the process with it. The constructor joins them
 * into the single line that what() returns, while the report spreads them over paragraphs.
 */
#include "toolkit/run_time_error.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#endif

namespace toolkit {

namespace {
// Empty parts drop out with their punctuation: "Read file", "a.pal" and "Input/output error" give
// "Read file 'a.pal': Input/output error".
std::string Summary(const std::string& operation, const std::string& path,
                    const std::string& systemMessage) {
    std::string text = operation;
    if (!path.empty()) text += " '" + path + "'";
    if (!systemMessage.empty()) text += ": " + systemMessage;
    return text;
}
}  // namespace

// The base class is initialised before the members, so Summary reads the strings before they are
// moved from.
RunTimeError::RunTimeError(std::string operation, std::string path, std::string systemMessage)
    : std::runtime_error(Summary(operation, path, systemMessage)),
      operation_(std::move(operation)),
      path_(std::move(path)),
      systemMessage_(std::move(systemMessage)) {}

std::string RunTimeErrorReportText(const RunTimeError& error) {
    std::string text = "Run-time error: " + error.Operation() + " failed.";
    if (!error.Path().empty()) text += "\n\nPath: " + error.Path();
    if (!error.SystemMessage().empty()) text += "\n\n" + error.SystemMessage();
    return text;
}

void ReportRunTimeError(const RunTimeError& error) {
    const std::string text = RunTimeErrorReportText(error);
#ifdef _WIN32
    // There is no owner window, so MB_TASKMODAL is what disables the thread's other top-level
    // windows meanwhile.
    MessageBoxA(nullptr, text.c_str(), "Ondrel", MB_OK | MB_ICONERROR | MB_TASKMODAL);
    ExitProcess(1);
#else
    std::fprintf(stderr, "%s\n", text.c_str());
    std::exit(1);
#endif
}

}  // namespace toolkit
