/*
 * Writes a colour as hex, short hex, rgb(), hsl() or a CSS keyword, and maps the option names to
 * notations. FormatColour first asks HasOwnForm whether the notation fits the colour, and falls
 * back to #RRGGBB when it does not.
 */
#include "websafe/Notation.h"

#include "websafe/NamedColours.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace huebox {
namespace {

std::string Hex(TRgb rgb)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", rgb.r, rgb.g, rgb.b);
    return text;
}

// A channel is a multiple of 17 exactly when its two hex digits are equal, as in 0xCC = 12 * 17.
bool Doubled(std::uint8_t channel) { return channel % 17 == 0; }

std::string Hsl(TRgb rgb)
{
    const double r = rgb.r / 255.0, g = rgb.g / 255.0, b = rgb.b / 255.0;
    const double high = std::max({r, g, b}), low = std::min({r, g, b});
    const double lightness = (high + low) / 2.0;
    const double chroma = high - low;
    double hue = 0, saturation = 0;
    if (chroma > 0) {
        // Chroma above zero keeps lightness strictly between 0 and 1, so this divisor is never
        // zero.
        saturation = chroma / (1.0 - std::abs(2.0 * lightness - 1.0));
        // For red the raw hue can be negative, so 6 is added and fmod keeps the result within
        // 0..360.
        if (high == r)
            hue = 60.0 * std::fmod((g - b) / chroma + 6.0, 6.0);
        else if (high == g)
            hue = 60.0 * ((b - r) / chroma + 2.0);
        else
            hue = 60.0 * ((r - g) / chroma + 4.0);
    }
    // Rounding can reach 360, as it does for 359.6, and % 360 turns that into 0.
    long h = std::lround(hue) % 360;
    char text[40];
    std::snprintf(text, sizeof text, "hsl(%ld, %ld%%, %ld%%)", h, std::lround(saturation * 100.0), std::lround(lightness * 100.0));
    return text;
}

} // namespace

bool HasOwnForm(TRgb rgb, TNotation notation)
{
    switch (notation) {
    case TNotation::Short: return Doubled(rgb.r) && Doubled(rgb.g) && Doubled(rgb.b);
    case TNotation::Name: return !NameOfColour(rgb).empty();
    default: return true;
    }
}

std::string FormatColour(TRgb rgb, TNotation notation)
{
    if (!HasOwnForm(rgb, notation))
        return Hex(rgb);
    switch (notation) {
    case TNotation::Hex: return Hex(rgb);
    case TNotation::Short: {
        char text[5];
        // 0xCC / 17 is 12, which prints as the single digit "C".
        std::snprintf(text, sizeof text, "#%X%X%X", rgb.r / 17, rgb.g / 17, rgb.b / 17);
        return text;
    }
    case TNotation::Rgb: {
        char text[24];
        std::snprintf(text, sizeof text, "rgb(%d, %d, %d)", rgb.r, rgb.g, rgb.b);
        return text;
    }
    case TNotation::Hsl: return Hsl(rgb);
    case TNotation::Name: return std::string(NameOfColour(rgb));
    }
    return Hex(rgb);
}

std::optional<TNotation> NotationNamed(std::string_view name)
{
    if (name == "hex")
        return TNotation::Hex;
    if (name == "short")
        return TNotation::Short;
    if (name == "rgb")
        return TNotation::Rgb;
    if (name == "hsl")
        return TNotation::Hsl;
    if (name == "name")
        return TNotation::Name;
    return std::nullopt;
}

} // namespace huebox
