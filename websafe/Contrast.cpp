#include "websafe/Contrast.h"

#include <algorithm>
#include <cmath>

namespace huebox {
namespace {

// Relative luminance with the linearisation WCAG 2 gives (its 0.03928 is the older constant of
// sRGB; for 8-bit channels it changes nothing against 0.04045).
double Luminance(TRgb rgb)
{
    auto linear = [](std::uint8_t channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(rgb.r) + 0.7152 * linear(rgb.g) + 0.0722 * linear(rgb.b);
}

} // namespace

double ContrastRatio(TRgb first, TRgb second)
{
    const double a = Luminance(first), b = Luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::string FormatContrast(double ratio)
{
    // Tenths, computed on a slightly nudged value so that 4.45 stored as 4.4499999 still rounds as
    // written; the nudge is far below what 8-bit colours can tell apart.
    const double tenths = ratio * 10.0;
    long shown = std::lround(tenths + 1e-9);
    for (const double level : {3.0, 4.5, 7.0})
        if (ratio < level && static_cast<double>(shown) >= level * 10.0)
            shown = static_cast<long>(std::floor(tenths));
    return std::to_string(shown / 10) + "." + std::to_string(shown % 10);
}

std::string ContrastWithWhiteAndBlack(TRgb rgb)
{
    return "contrast " + FormatContrast(ContrastRatio(rgb, TRgb{255, 255, 255})) + ":1 with white, " +
           FormatContrast(ContrastRatio(rgb, TRgb{0, 0, 0})) + ":1 with black";
}

} // namespace huebox
