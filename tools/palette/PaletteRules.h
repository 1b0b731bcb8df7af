#pragma once
// What the palette image holds and where the palette page lays its hot spots. The picture
// (temp.gif) and the page's image map must agree pixel for pixel, so both are drawn from
// these rules, and the tests check the written files against them.
//
// Two orders meet here. The GIF's colour table runs red fastest, blue slowest, from 000000
// up; the cells (and the page's hot spots) run blue fastest, red slowest, from FFFFFF down.
// The cell colour follows the image's rule and the hot-spot code the page's rule; they are
// written apart on purpose, so a test comparing them compares two derivations.

#include <cstdint>
#include <string>

namespace huebox::palette {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// "#RRGGBB", upper-case digits.
std::string toHex(Rgb colour);

// A hot-spot rectangle; both corners belong to it.
struct Rect {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    bool contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

inline constexpr int kImageWidth = 194;
inline constexpr int kImageHeight = 170;

inline constexpr int kCellCount = 216;
inline constexpr int kCellsPerRow = 16;
inline constexpr int kGridOrigin = 2;  // x and y of cell 0's top-left pixel
inline constexpr int kCellPitch = 12;  // an 11-pixel cell plus its 1-pixel line
inline constexpr int kCellSide = 11;

inline constexpr int kColourTableSize = 256;  // entries 216..255 are black padding

// The GIF's global colour table: red v[i mod 6], green v[(i div 6) mod 6], blue v[i div 36]
// with v = 00, 33, ..., FF; black beyond entry 215. Throws std::out_of_range outside 0..255.
Rgb colourTableEntry(int index);

// The table entry holding a web-safe colour. Throws std::invalid_argument for any other.
int colourTableIndex(Rgb colour);

// Cell k's fill: red w[k div 36], green w[(k div 6) mod 6], blue w[k mod 6] with
// w = FF, CC, ..., 00. Throws std::out_of_range outside 0..215.
Rgb cellColour(int k);

// Cell k's 11 x 11 square in the image.
Rect cellRect(int k);

// The HREF of AREA k: "#" and V[k div 36], V[(k div 6) mod 6], V[k mod 6] with
// V = "FF", "CC", ..., "00". Throws std::out_of_range outside 0..215.
std::string cellCode(int k);

// AREA k's COORDS: cell k's square, except that the last one (#000000) reaches x = 166 so
// that the unlabelled black band of the last row picks black too.
Rect hotSpotRect(int k);

// The colour of image pixel (x, y). Throws std::out_of_range outside 194 x 170.
Rgb pixelColour(int x, int y);

}  // namespace huebox::palette
