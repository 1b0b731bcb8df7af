// The rules against the facts the picture and the page are known by: the row table, the
// named examples, the frame, the hit-test points. The files the build writes are checked
// against these rules elsewhere.

#include "GeneratedArt.h"

#include "tools/palette/PaletteRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <stdexcept>

namespace huebox::palette {
namespace {

// One row of the colour grid: its first and last colour codes and the vertical extent of its
// cells.
struct GridRow {
    int row;
    const char* firstCode;
    const char* lastCode;
    int y1;
    int y2;
};

// Each row starts 12 pixels below the one above, being 11 pixels of cell plus a 1-pixel line; the
// last row starts at cell 208.
constexpr GridRow kGridRows[] = {
    {0, "#FFFFFF", "#FF9966", 2, 12},    {1, "#FF9933", "#FF00CC", 14, 24},   {2, "#FF0099", "#CCCC00", 26, 36},
    {3, "#CC99FF", "#CC3366", 38, 48},   {4, "#CC3333", "#99CCCC", 50, 60},   {5, "#99CC99", "#996600", 62, 72},
    {6, "#9933FF", "#66FF66", 74, 84},   {7, "#66FF33", "#6666CC", 86, 96},   {8, "#666699", "#660000", 98, 108},
    {9, "#33FFFF", "#339966", 110, 120}, {10, "#339933", "#3300CC", 122, 132}, {11, "#330099", "#00CC00", 134, 144},
    {12, "#0099FF", "#003366", 146, 156}, {13, "#003333", "#000000", 158, 168},
};

Rgb rgb(unsigned hex) {
    // Each cast keeps only the low byte of the shifted value, so 0x336699 gives 33, 66, 99.
    return Rgb{static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8), static_cast<std::uint8_t>(hex)};
}

// The palette viewer's rule: the first AREA in page order that holds the point.
std::optional<std::string> targetAt(int x, int y) {
    // The search runs in cell order and returns at the first hit, so an overlapping later hot spot
    // is never the target.
    for (int k = 0; k < kCellCount; ++k) {
        if (hotSpotRect(k).contains(x, y))
            return cellCode(k);
    }
    return std::nullopt;
}

TEST(Rules, EachGridRowStartsAndEndsWithItsKnownColours) {
    for (const GridRow& row : kGridRows) {
        SCOPED_TRACE("grid row " + std::to_string(row.row));
        const int first = row.row * kCellsPerRow;
        // The last row is short, so it ends at kCellCount − 1 and not at a full row's end.
        const int last = std::min(first + kCellsPerRow, kCellCount) - 1;
        EXPECT_EQ(cellCode(first), row.firstCode);
        EXPECT_EQ(cellCode(last), row.lastCode);
        EXPECT_EQ(toHex(cellColour(first)), row.firstCode);
        EXPECT_EQ(toHex(cellColour(last)), row.lastCode);
        for (int k = first; k <= last; ++k) {
            EXPECT_EQ(hotSpotRect(k).y1, row.y1) << "cell " << k;
            EXPECT_EQ(hotSpotRect(k).y2, row.y2) << "cell " << k;
        }
    }
}

TEST(Rules, CodesRunBlueFastestRedSlowest) {
    // Blue steps fastest: cells 0–5 step blue from FF down to 00, then cell 6 steps green, and
    // cell 36 steps red.
    const std::pair<int, const char*> examples[] = {
        {0, "#FFFFFF"}, {1, "#FFFFCC"}, {5, "#FFFF00"}, {6, "#FFCCFF"}, {35, "#FF0000"}, {36, "#CCFFFF"}, {215, "#000000"},
    };
    for (const auto& [k, code] : examples)
        EXPECT_EQ(cellCode(k), code) << "cell " << k;
}

// The image's rule and the page's rule are derived apart; every cell must come out the same.
TEST(Rules, CellColourMatchesItsHotSpotCodeForAllCells) {
    std::set<std::string> seen;
    for (int k = 0; k < kCellCount; ++k) {
        // cellColour feeds the picture and cellCode feeds the page, so this ties the two outputs
        // together cell by cell.
        EXPECT_EQ(toHex(cellColour(k)), cellCode(k)) << "cell " << k;
        seen.insert(cellCode(k));
    }
    // The set removes duplicates, so 216 entries means no code is repeated.
    EXPECT_EQ(seen.size(), 216u) << "every web-safe colour appears once";
}

TEST(Rules, ColourTableRunsRedFastestAndPadsWithBlack) {
    // The table order runs the other way from the cells: entry 1 steps red, entry 6 steps green
    // and entry 36 steps blue.
    EXPECT_EQ(colourTableEntry(0), rgb(0x000000));
    EXPECT_EQ(colourTableEntry(1), rgb(0x330000));
    EXPECT_EQ(colourTableEntry(5), rgb(0xFF0000));
    EXPECT_EQ(colourTableEntry(6), rgb(0x003300));
    EXPECT_EQ(colourTableEntry(36), rgb(0x000033));
    EXPECT_EQ(colourTableEntry(172), rgb(0xCCCCCC));
    EXPECT_EQ(colourTableEntry(215), rgb(0xFFFFFF));
    for (int i = 216; i < kColourTableSize; ++i)
        EXPECT_EQ(colourTableEntry(i), rgb(0x000000)) << "entry " << i;
    // colourTableIndex inverts colourTableEntry for every entry from 0 to 215.
    for (int i = 0; i < kCellCount; ++i)
        EXPECT_EQ(colourTableIndex(colourTableEntry(i)), i) << "entry " << i;
}

TEST(Rules, ColourTableIndexRejectsColoursOutsideTheWebSafeSet) {
    // 0x80 and 0xFE are not among the channel values the table uses (00, 33, 66, 99, CC, FF).
    EXPECT_THROW(colourTableIndex(rgb(0x808080)), std::invalid_argument);
    EXPECT_THROW(colourTableIndex(rgb(0xFF00FE)), std::invalid_argument);
}

TEST(Rules, HotSpotsAreTheCellsExceptTheWideLastOne) {
    EXPECT_EQ(hotSpotRect(0), (Rect{2, 2, 12, 12}));
    EXPECT_EQ(hotSpotRect(15), (Rect{182, 2, 192, 12}));
    EXPECT_EQ(hotSpotRect(214), (Rect{74, 158, 84, 168}));
    EXPECT_EQ(hotSpotRect(215), (Rect{86, 158, 166, 168}));
    // The wide last hot spot is left out, and every other hot spot is its cell, exactly 11 pixels
    // square.
    for (int k = 0; k < kCellCount - 1; ++k) {
        const Rect rect = hotSpotRect(k);
        EXPECT_EQ(rect, cellRect(k)) << "cell " << k;
        EXPECT_EQ(rect.x2 - rect.x1 + 1, 11) << "cell " << k;
        EXPECT_EQ(rect.y2 - rect.y1 + 1, 11) << "cell " << k;
    }
}

TEST(Rules, TargetsAtKnownPoints) {
    const struct {
        int x;
        int y;
        std::optional<std::string> target;
    } points[] = {
        {2, 2, "#FFFFFF"},   {12, 12, "#FFFFFF"},  {13, 7, std::nullopt},   {14, 7, "#FFFFCC"},
        {7, 120, "#33FFFF"}, {7, 121, std::nullopt}, {7, 122, "#339933"},  {91, 163, "#000000"},
        {150, 163, "#000000"}, {166, 168, "#000000"}, {167, 163, std::nullopt}, {180, 163, std::nullopt},
        {1, 1, std::nullopt}, {192, 2, "#FF9966"},  {193, 7, std::nullopt},  {7, 169, std::nullopt},
    };
    // The points include the black lines: 13,7 lies between cells 0 and 1, 7,121 lies between rows
    // 9 and 10, 167,163 lies just past the wide hot spot, and 1,1 is on the frame.
    for (const auto& p : points)
        EXPECT_EQ(targetAt(p.x, p.y), p.target) << "at " << p.x << "," << p.y;
}

TEST(Rules, TopRowIsLightGreyWithWhiteRuns) {
    const std::pair<int, unsigned> samples[] = {
        {0, 0xFFFFFF},  {57, 0xFFFFFF}, {58, 0xCCCCCC}, {59, 0xFFFFFF}, {61, 0xFFFFFF}, {62, 0xCCCCCC},
        {64, 0xCCCCCC}, {65, 0xFFFFFF}, {66, 0xCCCCCC}, {100, 0xCCCCCC}, {193, 0xCCCCCC},
    };
    for (const auto& [x, colour] : samples)
        EXPECT_EQ(pixelColour(x, 0), rgb(colour)) << "at x " << x;
    int white = 0;
    for (int x = 0; x < kImageWidth; ++x)
        white += pixelColour(x, 0) == rgb(0xFFFFFF) ? 1 : 0;
    // White pixels are x 0–57 (58), 59–61 (3) and 65 (1), which makes 62.
    EXPECT_EQ(white, 58 + 3 + 1);
}

TEST(Rules, LeftColumnIsLightGreyAndLinesAreBlack) {
    for (int y = 1; y < kImageHeight; ++y)
        EXPECT_EQ(pixelColour(0, y), rgb(0xCCCCCC)) << "at y " << y;
    // The lines fall just before each cell, for example at x 1 and 13 around cell 0's span of
    // 2..12.
    for (int line = 1; line < kImageWidth; line += kCellPitch) {
        for (int y = 1; y < kImageHeight; ++y)
            ASSERT_EQ(pixelColour(line, y), rgb(0x000000)) << "at " << line << "," << y;
    }
    for (int line = 1; line < kImageHeight; line += kCellPitch) {
        for (int x = 1; x < kImageWidth; ++x)
            ASSERT_EQ(pixelColour(x, line), rgb(0x000000)) << "at " << x << "," << line;
    }
}

TEST(Rules, CellsAreFilledAndTheLastRowEndsInBlack) {
    for (int k = 0; k < kCellCount; ++k) {
        const Rect cell = cellRect(k);
        for (int y = cell.y1; y <= cell.y2; ++y) {
            for (int x = cell.x1; x <= cell.x2; ++x)
                ASSERT_EQ(pixelColour(x, y), cellColour(k)) << "cell " << k << " at " << x << "," << y;
        }
    }
    // Cell 214 ends at x 84, so from x 85 the last row is black out to the right edge, under the
    // wide hot spot as well.
    for (int y = 158; y <= 168; ++y) {
        for (int x = 85; x < kImageWidth; ++x)
            ASSERT_EQ(pixelColour(x, y), rgb(0x000000)) << "at " << x << "," << y;
    }
}

// Each rule throws std::out_of_range just outside its domain, on both the low and the high side.
TEST(Rules, OutOfRangeArgumentsAreRefused) {
    EXPECT_THROW(cellColour(-1), std::out_of_range);
    EXPECT_THROW(cellCode(216), std::out_of_range);
    EXPECT_THROW(hotSpotRect(216), std::out_of_range);
    EXPECT_THROW(colourTableEntry(256), std::out_of_range);
    EXPECT_THROW(pixelColour(194, 0), std::out_of_range);
    EXPECT_THROW(pixelColour(0, -1), std::out_of_range);
}

}  // namespace
}  // namespace huebox::palette
