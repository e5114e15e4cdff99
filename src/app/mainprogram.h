// The program's run from its entry to the end of its event loop.
#pragma once

#include <functional>

class MainForm;

namespace program {

// Called once the main window is shown, before the event loop runs; the measuring driver's way in.
using Started = std::function<void(MainForm &window)>;

// Prepares Qt, checks for a running instance, reads the branding file, shows the splash and the main window, and runs
// the event loop; returns the exit code.
int run(int argc, char *argv[], const Started &started = Started());

} // namespace program
