// Any text either is no colour or gives a colour whose nearest web-safe colour is one of the 216
// at a finite distance, and whose notations read back as the same colour.
#include "websafe/CssColour.h"
#include "websafe/Nearest.h"
#include "websafe/Notation.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace huebox;
    const auto colour = ParseCssColour(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!colour)
        return 0;
    const TNearest nearest = NearestWebSafe(*colour);
    if (!IsWebSafe(nearest.colour) || !std::isfinite(nearest.deltaE) || nearest.deltaE < 0)
        std::abort();
    for (const TNotation notation : {TNotation::Hex, TNotation::Short, TNotation::Rgb, TNotation::Name})
        if (ParseCssColour(FormatColour(*colour, notation)) != colour)
            std::abort();
    return 0;
}
