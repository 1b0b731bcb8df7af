#pragma once
// Integer geometry and colours of laid-out pages. Pages are laid out in whole pixels, so what the
// tests measure is exactly what is painted.

#include <cstdint>

namespace huebox::html {

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    // Half-open, like a pixel grid: the right and bottom edges belong to the neighbour.
    bool Contains(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
    bool Intersects(const Rect& other) const
    {
        return x < other.Right() && other.x < Right() && y < other.Bottom() && other.y < Bottom();
    }
    bool operator==(const Rect&) const = default;
};

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool operator==(const Rgb&) const = default;
};

} // namespace huebox::html
