#pragma once
// Presentational attribute values. Each reader clamps what it accepts and returns nothing for a
// value it cannot read, so the element keeps its default instead of failing.

#include "platform/core/Ascii.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace huebox::html {

// No length, coordinate or count taken from a page exceeds this, so sums stay far from overflow.
inline constexpr int kMaxLength = 100000;

// Blanks separate words and collapse; a no-break space is none.
inline bool IsBlank(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\f'; }


struct Length {
    int value = 0;
    bool percent = false;
};

// Leading blanks, decimal digits, then an optional "%" ("40", " 40px" -> 40, "50%"). No digits: none.
std::optional<Length> ParseLength(std::string_view value);
// A length that must be whole pixels: percentages and unreadable values give none.
std::optional<int> ParsePixels(std::string_view value);

// FONT SIZE: "1" to "7", or "+n" / "-n" relative to the default size 3; clamped to 1..7.
std::optional<int> ParseFontSizeLevel(std::string_view value);
// Pixel size of an HTML font size level (1..7) when level 3 is basePixels (10/13/16/18/24/32/48
// at 16 pixels, the sizes browsers use).
int FontPixelsForLevel(int level, int basePixels);

// AREA COORDS of a rectangle: four integers separated by commas or blanks, x1,y1,x2,y2, reordered so
// that x1 <= x2 and y1 <= y2. Fewer than four numbers: none.
std::optional<std::array<int, 4>> ParseRectCoords(std::string_view value);

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };
std::optional<HAlign> ParseHAlign(std::string_view value);
std::optional<VAlign> ParseVAlign(std::string_view value);

} // namespace huebox::html
