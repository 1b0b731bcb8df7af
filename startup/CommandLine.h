#pragma once
// The program's command line: --help and --version, and Qt's own options, which are left for the
// application object to take. Started without arguments the program simply runs.

#include <optional>

namespace huebox {

// Looks at the arguments before anything else happens. Returns the exit code when the program is
// to end at once: 0 after printing the help or the version (no window, no display needed, no file
// of the user's touched), 2 after a one-line complaint about an argument it does not know.
// Returns nothing when the program is to run.
std::optional<int> HandleCommandLine(int argc, char** argv);

} // namespace huebox
