#pragma once
// What the program does when its main window cannot even be created (for example a settings file
// that exists but cannot be read): it says why, in a message box and on the error stream, and the
// caller ends with a failure status instead of aborting.
#include <exception>

namespace velmo {

// Shows the reason; returns the exit status to end the program with.
int ReportStartFailure(const std::exception& error);

} // namespace velmo
