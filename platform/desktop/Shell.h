#pragma once
// The desktop's "open" for web addresses.

#include <functional>
#include <string>

namespace huebox {

// Hands the address to the desktop's opener (xdg-open) as one argument, never through a shell
// command line. The result is not reported.
void ShellOpen(const std::string& address);

// Tests replace the opener to see what would be opened; an empty function restores the desktop's.
void SetShellOpener(std::function<void(const std::string&)> opener);

// Trims leading and trailing blanks and control characters.
std::string TrimBlanks(const std::string& text);

} // namespace huebox
