#pragma once
// huebox --nearest COLOUR...: the web-safe colour nearest to each colour, one a line, in the
// notation asked for. Needs no display and touches no file.

#include <cstdio>
#include <string>
#include <vector>

namespace huebox {

// Returns the exit code: 0 after printing every answer; 2 when any colour or the notation is not
// understood, with one line on `errors` for each and nothing on `out`; 1 when `out` fails.
int PrintNearest(const std::vector<std::string>& colours, const std::string& notation, std::FILE* out, std::FILE* errors);

} // namespace huebox
