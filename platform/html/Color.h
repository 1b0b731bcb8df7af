#pragma once
// Colour attribute values (BGCOLOR, COLOR).

#include "platform/html/Geometry.h"

#include <optional>
#include <string_view>

namespace huebox::html {

// One of the 16 HTML colour names in any letter case, or a hexadecimal RGB number of six (or the
// short form of three) digits in either case, with or without a leading "#"; blanks around it are
// allowed. Anything else, the empty value included, gives no colour: the element keeps its default.
std::optional<Rgb> ParseColor(std::string_view value);

} // namespace huebox::html
