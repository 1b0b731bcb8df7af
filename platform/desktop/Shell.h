#pragma once
// The desktop's "open" for web addresses.

#include <functional>
#include <string>

namespace huebox {

// Hands the address to the desktop's opener (xdg-open) as one argument, never through a shell
// command line. Only web and mail addresses are opened (IsOpenableAddress); anything else (a local
// file, a network share, a script) does nothing but leave a line on standard error, since a link's
// address may come from a file anyone put beside the program; a mail address keeps only the fields
// of WithOnlyMailFields. The result is not reported.
void ShellOpen(const std::string& address);

// A mailto address with only its to, cc, subject and body fields (in their order and spelling);
// any other address as it is.
std::string WithOnlyMailFields(const std::string& address);

// True for an http, https or mailto address; an address without a scheme counts as a web address.
bool IsOpenableAddress(const std::string& address);

// Tests replace the opener to see what would be opened; an empty function restores the desktop's.
void SetShellOpener(std::function<void(const std::string&)> opener);

// Trims leading and trailing blanks and control characters.
std::string TrimBlanks(const std::string& text);

} // namespace huebox
