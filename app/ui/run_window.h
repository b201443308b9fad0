#pragma once
// The window: velmo [--folder DIR].
#include "app/program_folder.h"

namespace velmo {

// Creates the application, reads the window's options (after Qt took its own), makes the program
// folder ready among the places, builds the main window and runs the message loop; returns the
// exit status. A termination request (SIGTERM, SIGINT, SIGHUP) closes the window as "Quitter" does.
int RunWindow(int argc, char** argv, const TFolderPlaces& places);

} // namespace velmo
