#pragma once
#include <string>

namespace toolkit {

class Form;

namespace App {
// The folder of the running program file, without a trailing "\" except
// for a drive root ("C:\").
std::string Path();
}  // namespace App

// Processes every pending event (keyboard, mouse, painting) and returns.
void DoEvents();

// Ends the program at once: no further event is handled, nothing unwinds.
[[noreturn]] void End();

// The toolkit's start-up: shows the first form and processes events until
// no form is loaded any more; returns the process's exit status. Failures
// end the program through the standard run-time error report.
int RunProgram(Form& startUpForm);

}  // namespace toolkit
