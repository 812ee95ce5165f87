#pragma once
#include <exception>
#include <new>

#include "toolkit/run_time_error.h"

namespace toolkit {

// Runs body at an entry from the system (a window procedure, the start-up)
// and turns any failure into the standard run-time error report, which ends
// the program. No exception may unwind through the system's own frames.
template <typename Body>
void GuardEntry(Body&& body) noexcept {
    try {
        body();
    } catch (const RunTimeError& error) {
        ReportRunTimeError(error);
    } catch (const std::bad_alloc&) {
        ReportRunTimeError(RunTimeError("Allocate memory", "", "Out of memory."));
    } catch (const std::exception& error) {
        ReportRunTimeError(RunTimeError("Run the program", "", error.what()));
    } catch (...) {
        ReportRunTimeError(RunTimeError("Run the program", "", "Unknown failure."));
    }
}

}  // namespace toolkit
