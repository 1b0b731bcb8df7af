/*
 * Reads an HTML colour value: trims blanks, tries the sixteen colour names without regard to case,
 * then reads three or six hexadecimal digits after an optional '#'.
 */
#include "platform/html/Color.h"

#include "platform/core/HexDigits.h"
#include "platform/html/Values.h"

#include <array>
#include <cstddef>

namespace huebox::html {
namespace {

struct NamedColor {
    std::string_view name;
    Rgb rgb;
};

constexpr std::array<NamedColor, 16> kNamedColors{{
    {"black", {0x00, 0x00, 0x00}},   {"silver", {0xC0, 0xC0, 0xC0}}, {"gray", {0x80, 0x80, 0x80}},
    {"white", {0xFF, 0xFF, 0xFF}},   {"maroon", {0x80, 0x00, 0x00}}, {"red", {0xFF, 0x00, 0x00}},
    {"purple", {0x80, 0x00, 0x80}},  {"fuchsia", {0xFF, 0x00, 0xFF}}, {"green", {0x00, 0x80, 0x00}},
    {"lime", {0x00, 0xFF, 0x00}},    {"olive", {0x80, 0x80, 0x00}},  {"yellow", {0xFF, 0xFF, 0x00}},
    {"navy", {0x00, 0x00, 0x80}},    {"blue", {0x00, 0x00, 0xFF}},   {"teal", {0x00, 0x80, 0x80}},
    {"aqua", {0x00, 0xFF, 0xFF}},
}};

} // namespace

std::optional<Rgb> ParseColor(std::string_view value)
{
    while (!value.empty() && IsBlank(value.front()))
        value.remove_prefix(1);
    while (!value.empty() && IsBlank(value.back()))
        value.remove_suffix(1);
    if (value.empty())
        return std::nullopt;

    // Names are tried before digits are read.
    for (const NamedColor& named : kNamedColors)
        if (AsciiEqualIgnoringCase(value, named.name))
            return named.rgb;

    // Only one leading '#' is removed, so "##fff" keeps a '#' and fails the digit check.
    if (value.front() == '#')
        value.remove_prefix(1);
    if (value.size() != 6 && value.size() != 3)
        return std::nullopt;
    // Sized for the long form; the short form fills only the first three digits.
    std::array<int, 6> digits{};
    for (std::size_t i = 0; i < value.size(); ++i) {
        digits[i] = HexDigitValue(value[i]);
        if (digits[i] < 0)
            return std::nullopt;
    }
    // Each short digit is repeated, which is the same as multiplying it by 17: f gives 255, so
    // "#fa0" is the same colour as "#ffaa00".
    if (value.size() == 3)
        return Rgb{static_cast<std::uint8_t>(digits[0] * 17), static_cast<std::uint8_t>(digits[1] * 17),
                   static_cast<std::uint8_t>(digits[2] * 17)};
    // Each pair of digits gives one byte: "C0" is 12 * 16 + 0 = 192.
    return Rgb{static_cast<std::uint8_t>(digits[0] * 16 + digits[1]),
               static_cast<std::uint8_t>(digits[2] * 16 + digits[3]),
               static_cast<std::uint8_t>(digits[4] * 16 + digits[5])};
}

} // namespace huebox::html
