#pragma once
// Reads a colour as style sheets and design tools write it: "#rgb", "#rgba", "#rrggbb",
// "#rrggbbaa" (the "#" may be left out), rgb()/rgba() with numbers or percentages in the comma or
// the space syntax, hsl()/hsla(), and the CSS colour keywords. Letters may be of either case and
// blanks around the colour are ignored; the alpha, where given, must be valid but is ignored (the
// chart has no transparency). Channels beyond their range are clamped as CSS clamps them.

#include "websafe/Colour.h"

#include <optional>
#include <string_view>

namespace huebox {

// Nothing when the text is not one colour.
std::optional<TRgb> ParseCssColour(std::string_view text);

} // namespace huebox
