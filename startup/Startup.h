#pragma once
// The program entry.

namespace huebox {

// The whole program: returns the exit code (0 after a normal end, 1 after a start-up failure).
int RunHuebox(int argc, char** argv);

} // namespace huebox
