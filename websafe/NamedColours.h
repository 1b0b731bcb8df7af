#pragma once
// The 148 colour keywords of CSS (those of SVG 1.1 and "rebeccapurple").

#include "websafe/Colour.h"

#include <optional>
#include <span>
#include <string_view>

namespace huebox {

struct TNamedColour {
    std::string_view name; // lower case
    TRgb rgb;
};

// In alphabetical order.
std::span<const TNamedColour> NamedColours();
// The colour of a keyword, given in lower case.
std::optional<TRgb> ColourOfName(std::string_view lowerName);
// The first keyword, alphabetically, for the colour ("aqua" before "cyan"), or empty.
std::string_view NameOfColour(TRgb rgb);

} // namespace huebox
