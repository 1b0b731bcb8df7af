// palette-page.txt as the build wrote it, line by line, and how it lies over palette.gif.

#include "GeneratedArt.h"

#include "tools/palette/PaletteRules.h"

#include <QImage>

#include <gtest/gtest.h>

#include <map>

namespace huebox::palette {
namespace {

using test::Area;
using test::decodeGenerated;
using test::parseAreaLine;
using test::readGenerated;
using test::rgbOf;
using test::splitLines;

constexpr int kFirstAreaLine = 7;

// Line number (from 1) of AREA k: six lines before the map, one empty line after each full group.
int areaLineNumber(int k) { return kFirstAreaLine + k + k / kCellsPerRow; }

class PalettePageFile : public testing::Test {
protected:
    void SetUp() override {
        bytes = readGenerated("palette-page.txt");
        lines = splitLines(bytes);
        // 239 lines: 6 before the map, 216 AREA lines, 13 empty separators and 4 closing lines.
        ASSERT_EQ(lines.size(), 239u);
    }
    // Lines are numbered from 1 and indexed without a bounds check; the count asserted in SetUp
    // keeps numbers 1 to 239 valid.
    const std::string& line(int number) const { return lines[static_cast<std::size_t>(number - 1)]; }

    QByteArray bytes;
    std::vector<std::string> lines;
};

TEST_F(PalettePageFile, LinesEndInLineFeedsOnly) {
    EXPECT_FALSE(bytes.contains('\r'));
    EXPECT_TRUE(bytes.endsWith('\n'));
    // A doubled final LF would make splitLines add an empty 240th line.
    EXPECT_FALSE(bytes.endsWith("\n\n")) << "no extra empty line after </HTML>";
}

TEST_F(PalettePageFile, FixedLines) {
    const std::map<int, std::string> fixed{
        {1, ""},
        {2, "<HTML>"},
        {3, "<Center>"},
        {4, ""},
        {5, R"(<IMG SRC="temp.gif" WIDTH="194" HEIGHT="170" USEMAP="#websafe">)"},
        {6, R"(  <MAP NAME="websafe">)"},
        {7, R"(   <AREA SHAPE=RECT COORDS="2,2,12,12" HREF="#FFFFFF">)"},
        {235, R"(   <AREA SHAPE=RECT COORDS="86,158,166,168" HREF="#000000">)"},
        {236, "  </MAP>"},
        {237, "</Center>"},
        {238, "</BODY>"},
        {239, "</HTML>"},
    };
    for (const auto& [number, text] : fixed)
        EXPECT_EQ(line(number), text) << "line " << number;
}

TEST_F(PalettePageFile, AreaGroupsArePartedByThirteenEmptyLines) {
    int empty = 0;
    for (int number = kFirstAreaLine; number <= 235; ++number) {
        if (line(number).empty()) {
            ++empty;
            // Groups repeat every 17 lines, made of the areas and then one empty line at offset
            // 16, so the empty lines fall on 23, 40 and so on.
            EXPECT_EQ((number - kFirstAreaLine) % 17, 16) << "empty line " << number << " inside a group";
        } else {
            EXPECT_TRUE(parseAreaLine(line(number))) << "line " << number << ": " << line(number);
        }
    }
    EXPECT_EQ(empty, 13);
}

TEST_F(PalettePageFile, AreasFollowTheRuleWithTheWideLastOne) {
    for (int k = 0; k < kCellCount; ++k) {
        // Each AREA is found on the line areaLineNumber predicts, so this also checks how the page
        // is grouped.
        const auto area = parseAreaLine(line(areaLineNumber(k)));
        ASSERT_TRUE(area) << "AREA " << k << " on line " << areaLineNumber(k) << ": " << line(areaLineNumber(k));
        EXPECT_EQ(area->href, cellCode(k)) << "AREA " << k;
        EXPECT_EQ(area->rect, hotSpotRect(k)) << "AREA " << k;
    }
    const auto last = parseAreaLine(line(235));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->rect.x2, 166);
}

// Whatever the page and the picture were drawn from, every point of the image map must
// show the colour its target names: hover and picture agree pixel for pixel.
TEST_F(PalettePageFile, EveryHotSpotLiesOnTheColourItNames) {
    std::vector<Area> areas;
    // The AREA lines are collected in page order, and every other line fails to parse and is
    // skipped.
    for (const std::string& text : lines) {
        if (auto area = parseAreaLine(text))
            areas.push_back(*area);
    }
    ASSERT_EQ(areas.size(), 216u);
    const QImage image = decodeGenerated("palette.gif", "gif");
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.size(), QSize(kImageWidth, kImageHeight));

    for (std::size_t k = 0; k < areas.size(); ++k) {
        const Rect& rect = areas[k].rect;
        // The centre uses integer division: AREA 0 spans 2..12, so its centre is 7,7.
        const QRgb centre = image.pixel((rect.x1 + rect.x2) / 2, (rect.y1 + rect.y2) / 2);
        EXPECT_EQ(toHex(rgbOf(centre)), areas[k].href) << "centre of AREA " << k;
        EXPECT_EQ(toHex(cellColour(static_cast<int>(k))), areas[k].href) << "cell " << k;
    }
    int wrong = 0;
    for (int y = 0; y < kImageHeight; ++y) {
        for (int x = 0; x < kImageWidth; ++x) {
            // As in the viewer, the first area in page order that holds the point decides, and the
            // break stops later areas from judging the same pixel.
            for (const Area& area : areas) {
                if (!area.rect.contains(x, y))
                    continue;
                if (toHex(rgbOf(image.pixel(x, y))) != area.href && ++wrong <= 10)
                    ADD_FAILURE() << "pixel " << x << "," << y << " lies in the hot spot of " << area.href;
                break;
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace huebox::palette
