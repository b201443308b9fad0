#pragma once
// The window: velmo [--folder DIR].
namespace velmo {

// Creates the application, reads the window's options (after Qt took its own), builds the main
// window and runs the message loop; returns the exit status.
int RunWindow(int argc, char** argv);

} // namespace velmo
