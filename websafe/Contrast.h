#pragma once
// How well text of a colour reads on another, as WCAG 2 measures it: from 1:1 to 21:1.

#include "websafe/Colour.h"

#include <string>

namespace huebox {

double ContrastRatio(TRgb first, TRgb second);

// The ratio with one decimal ("4.4"), rounded to the nearest tenth except that it never rounds up
// to 3, 4.5 or 7, the levels the guidelines ask for: 4.46:1 is "4.4", not a passing "4.5".
std::string FormatContrast(double ratio);

// "contrast 2.4:1 with white, 8.6:1 with black"
std::string ContrastWithWhiteAndBlack(TRgb rgb);

} // namespace huebox
