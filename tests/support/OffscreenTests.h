#pragma once
// The start of every widget test program: GoogleTest, the offscreen platform (also when CTest lists
// the tests at build time, without the tests' environment) and the program's application object.
// Test programs link one of the two mains below rather than writing their own:
//   huebox_test_platform_main  the stand-ins' classes, for windows built from test descriptions;
//   huebox_test_program_main   the program's own classes too, and the codec's hash table, for the
//                              real windows.

#include <functional>

namespace huebox::test {

// Runs every test once `prepare` has set up what the program's start-up would; returns main's
// exit code.
int RunOffscreenTests(int argc, char** argv, const std::function<void()>& prepare);

} // namespace huebox::test
