#pragma once
// A colour written the ways style sheets write it.

#include "websafe/Colour.h"

#include <optional>
#include <string>
#include <string_view>

namespace huebox {

enum class TNotation {
    Hex,   // #RRGGBB, what a click on the chart copies
    Short, // #RGB where each channel is a doubled digit, else #RRGGBB
    Rgb,   // rgb(R, G, B)
    Hsl,   // hsl(H, S%, L%), whole numbers
    Name,  // the CSS keyword, else #RRGGBB
};

std::string FormatColour(TRgb rgb, TNotation notation);
// Whether the notation writes the colour its own way (a keyword exists, the short form fits).
bool HasOwnForm(TRgb rgb, TNotation notation);

// "hex", "short", "rgb", "hsl", "name".
std::optional<TNotation> NotationNamed(std::string_view name);

} // namespace huebox
