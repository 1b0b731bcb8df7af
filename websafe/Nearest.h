#pragma once
// The web-safe colour nearest to any colour, by CIEDE2000. Rounding each channel to the nearest
// multiple of 0x33 is not the same and is often far off: #E7E3B6 rounds to #FFCCCC (ΔE 26) while
// #FFFFCC is at ΔE 6.

#include "websafe/Colour.h"

#include <array>

namespace huebox {

struct TNearest {
    TRgb colour;
    double deltaE = 0;
};

// The 216 colours whose channels are each 00, 33, 66, 99, CC or FF, red slowest, blue fastest.
const std::array<TRgb, 216>& WebSafeColours();
bool IsWebSafe(TRgb rgb);

// Of two at the same distance, the first in the order above.
TNearest NearestWebSafe(TRgb rgb);

} // namespace huebox
