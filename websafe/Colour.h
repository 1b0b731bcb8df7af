#pragma once
// An sRGB colour of 8 bits a channel, as "#RRGGBB" writes it.

#include <cstdint>

namespace huebox {

struct TRgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool operator==(const TRgb&) const = default;
};

} // namespace huebox
