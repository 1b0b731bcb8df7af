#pragma once
// The palette page: the HTML lines that show temp.gif and lay one hot spot over each of its
// 216 cells. The main window keeps these lines in its description and hands them to the
// palette viewer each time it is shown.

#include <string>
#include <vector>

namespace huebox::palette {

inline constexpr int kPageLineCount = 239;

// AREA k's line, three blanks before the tag:
//    <AREA SHAPE=RECT COORDS="2,2,12,12" HREF="#FFFFFF">
std::string areaLine(int k);

// All 239 lines, without line ends.
std::vector<std::string> palettePageLines();

}  // namespace huebox::palette
