/*
 * Defines the palette image pixel by pixel, and the numbering that ties it to the GIF colour table
 * and the page's hot spots. A cell number k gives a colour through cellColour and cellCode, and a
 * position through cellRect and hotSpotRect. colourTableEntry and colourTableIndex number web-safe
 * colours in the opposite order and invert each other.
 */
#include "tools/palette/PaletteRules.h"

#include <array>
#include <stdexcept>

namespace huebox::palette {

namespace {

constexpr Rgb kBlack{0x00, 0x00, 0x00};
constexpr Rgb kWhite{0xFF, 0xFF, 0xFF};
constexpr Rgb kLightGrey{0xCC, 0xCC, 0xCC};

// The white runs of the top pixel row, inclusive; the rest of that row is light grey.
struct Run {
    int first;
    int last;
};
constexpr std::array<Run, 3> kTopRowWhiteRuns{{{0, 57}, {59, 61}, {65, 65}}};

constexpr int kStep = 0x33;  // web-safe components are multiples of 0x33
constexpr int kLevels = 6;

void checkCell(int k) {
    if (k < 0 || k >= kCellCount)
        throw std::out_of_range("cell " + std::to_string(k) + " is outside 0..215");
}

bool isTopRowWhite(int x) {
    for (const Run& run : kTopRowWhiteRuns) {
        if (x >= run.first && x <= run.last)
            return true;
    }
    return false;
}

// Position along one axis inside the cell grid: the cell number, or -1 on a line or outside.
int gridSlot(int pixel) {
    const int offset = pixel - kGridOrigin;
    // An offset whose remainder by the pitch reaches kCellSide lies in the gap after a cell, so it
    // belongs to no cell.
    if (offset < 0 || offset % kCellPitch >= kCellSide)
        return -1;
    return offset / kCellPitch;
}

}  // namespace

std::string toHex(Rgb colour) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text = "#";
    for (std::uint8_t component : {colour.r, colour.g, colour.b}) {
        // High nibble, then low nibble of each component: {0x33, 0xCC, 0x00} gives "#33CC00".
        text += kDigits[component >> 4];
        text += kDigits[component & 0x0F];
    }
    return text;
}

Rgb colourTableEntry(int index) {
    if (index < 0 || index >= kColourTableSize)
        throw std::out_of_range("colour table entry " + std::to_string(index) + " is outside 0..255");
    if (index >= kCellCount)
        return kBlack;
    auto level = [](int i) { return static_cast<std::uint8_t>(i * kStep); };
    // Red varies fastest. Index 7 gives r = 7 % 6 = 1, g = 7 / 6 % 6 = 1, b = 7 / 36 = 0, which is
    // 0x33, 0x33, 0x00; colourTableIndex turns that back into 1 + 6 * 1 = 7.
    return Rgb{level(index % kLevels), level(index / kLevels % kLevels), level(index / (kLevels * kLevels))};
}

int colourTableIndex(Rgb colour) {
    for (std::uint8_t component : {colour.r, colour.g, colour.b}) {
        if (component % kStep != 0)
            throw std::invalid_argument(toHex(colour) + " is not a web-safe colour");
    }
    return colour.r / kStep + kLevels * (colour.g / kStep) + kLevels * kLevels * (colour.b / kStep);
}

Rgb cellColour(int k) {
    checkCell(k);
    static constexpr std::array<std::uint8_t, kLevels> w{0xFF, 0xCC, 0x99, 0x66, 0x33, 0x00};
    // Blue varies fastest and levels run downward: cell 0 is #FFFFFF and cell 215 is #000000.
    // cellCode spells the same colour as text.
    return Rgb{w[k / 36], w[k / 6 % 6], w[k % 6]};
}

Rect cellRect(int k) {
    checkCell(k);
    const int x1 = kGridOrigin + kCellPitch * (k % kCellsPerRow);
    const int y1 = kGridOrigin + kCellPitch * (k / kCellsPerRow);
    return Rect{x1, y1, x1 + kCellSide - 1, y1 + kCellSide - 1};
}

std::string cellCode(int k) {
    checkCell(k);
    static constexpr std::array<const char*, kLevels> V{"FF", "CC", "99", "66", "33", "00"};
    return std::string("#") + V[k / 36] + V[k / 6 % 6] + V[k % 6];
}

Rect hotSpotRect(int k) {
    Rect rect = cellRect(k);
    if (k == kCellCount - 1)
        rect.x2 = 166;
    return rect;
}

Rgb pixelColour(int x, int y) {
    if (x < 0 || x >= kImageWidth || y < 0 || y >= kImageHeight) {
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") is outside the 194 x 170 image");
    }
    // Row 0 is tested before column 0, so (0, 0) follows the top-row runs and comes out white.
    if (y == 0)
        return isTopRowWhite(x) ? kWhite : kLightGrey;
    if (x == 0)
        return kLightGrey;
    const int column = gridSlot(x);
    const int row = gridSlot(y);
    if (column < 0 || row < 0 || column >= kCellsPerRow)
        return kBlack;
    const int k = row * kCellsPerRow + column;
    // Grid slots past the last cell come out black.
    return k < kCellCount ? cellColour(k) : kBlack;
}

}  // namespace huebox::palette
