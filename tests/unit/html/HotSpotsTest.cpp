/*
 * Checks how hot spots collected from laid-out pages become a HotSpotGrid. The palette's 216
 * image-map areas form a 16 by 14 grid in page order, with one wide area covering seven cells of
 * the last row. Grid() parses the joined lines, lays them out with FakeHost's round metrics at the
 * given width, and keeps document and page in the fixture so tests can read the image's position.
 * Further tests cover cursor moves, mapping points to cells, a single row of recent links, and a
 * page with no targets.
 */
#include "platform/html/HotSpots.h"
#include "platform/html/Layout.h"
#include "platform/html/Parser.h"
#include "tests/unit/html/FakeHost.h"
#include "tests/unit/html/TestPages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace huebox::html {
namespace {

using testing::FakeHost;

class HotSpots : public ::testing::Test {
protected:
    HotSpotGrid Grid(const std::vector<std::string>& lines, int width)
    {
        // The document and page are fixture members, so the page stays available after Grid()
        // returns for reading page.images.
        document = ParseHtml(testing::JoinLines(lines));
        LayoutParams params;
        params.width = width;
        params.marginWidth = 4;
        params.fontFamily = "Verdana";
        params.fontPixels = 11;
        page = LayoutPage(document, params, host);
        return HotSpotGrid(CollectHotSpots(page));
    }

    FakeHost host;
    Document document;
    Page page;
};

TEST_F(HotSpots, ThePaletteIsSixteenColumnsByFourteenRowsOfItsAreasInPageOrder)
{
    const HotSpotGrid grid = Grid(testing::PalettePageLines(), 265);
    ASSERT_EQ(grid.Spots().size(), 216u);
    EXPECT_EQ(grid.Columns(), 16);
    EXPECT_EQ(grid.Rows(), 14);
    const Rect image = page.images.at(0).rect;
    for (int k = 0; k < 216; ++k) {
        const testing::AreaRect area = testing::PaletteArea(k);
        const HotSpot& spot = grid.Spots()[static_cast<std::size_t>(k)];
        EXPECT_EQ(spot.target, testing::PaletteCode(k));
        // Spot rects are the image origin plus the area's offsets. The width is x2 - x1 + 1,
        // because the area's corners are both inside it.
        EXPECT_EQ(spot.rect, (Rect{image.x + area.x1, image.y + area.y1, area.x2 - area.x1 + 1, 11})) << k;
    }
    // The wide last area covers the seven cells after #000033; the last two of the row are empty.
    EXPECT_EQ(grid.CellOf(215), (GridCell{13, 7}));
    EXPECT_EQ(grid.ColumnSpan(215), 7);
    EXPECT_EQ(grid.RowSpan(215), 1);
    for (int column = 7; column <= 13; ++column)
        EXPECT_EQ(grid.SpotAt({13, column}), 215);
    EXPECT_EQ(grid.SpotAt({13, 14}), -1);
    EXPECT_EQ(grid.SpotAt({13, 15}), -1);
    EXPECT_EQ(grid.First(), (GridCell{0, 0}));
}

struct MoveCase {
    const char* what;
    int from; // palette cell
    std::vector<GridMove> moves;
    int to;
};

TEST_F(HotSpots, CursorMovesOverThePaletteCellByCell)
{
    using enum GridMove;
    // Below the wide area, spot k sits at row k / 16, column k % 16. For example, 203 is row 12,
    // column 11: Down lands in the wide area, which counts as columns 7 to 13, so Left reaches
    // column 6, spot 214. Likewise 15 goes down to row 12 and stops, giving 207.
    const std::vector<MoveCase> cases{
        {"left and up stop at the top-left corner", 0, {Left, Up}, 0},
        {"right and down go one cell", 0, {Right, Down}, 17},
        {"right stops at the row's end", 14, {Right, Right, Right}, 15},
        {"down stops above the empty cells of the last row", 15, {Down, Down, ColumnBottom}, 207},
        {"page down goes to the column's bottom", 0, {ColumnBottom}, 208},
        {"page up goes to the column's top", 200, {ColumnTop}, 8},
        {"end and home go to the row's last and first cell", 20, {RowEnd, Up, RowStart}, 0},
        {"end in the last row is the wide area", 208, {RowEnd}, 215},
        {"down into the wide area and up again keeps the column", 202, {Down, Up}, 202},
        {"the wide area counts as the cells it covers going left", 203, {Down, Left}, 214},
        {"right from the wide area stops: nothing beyond it", 214, {Right, Right}, 215},
        {"entering the wide area from the left, up goes above its first cell", 214, {Right, Up}, 199},
        {"home from the wide area", 205, {Down, RowStart}, 208},
    };
    const HotSpotGrid grid = Grid(testing::PalettePageLines(), 265);
    for (const MoveCase& test : cases) {
        GridCell cell = grid.CellOf(test.from);
        for (const GridMove move : test.moves)
            cell = grid.Move(cell, move);
        EXPECT_EQ(grid.SpotAt(cell), test.to) << test.what;
    }
}

TEST_F(HotSpots, PointingIntoTheWideAreaRemembersTheColumnPointedAt)
{
    const HotSpotGrid grid = Grid(testing::PalettePageLines(), 265);
    const Rect image = page.images.at(0).rect;
    // Image pixel (2 + 12 * 10 + 3, 160): the wide area, under column 10.
    const GridCell cell = grid.CellAtPoint(image.x + 125, image.y + 160);
    EXPECT_EQ(cell, (GridCell{13, 10}));
    EXPECT_EQ(grid.SpotAt(grid.Move(cell, GridMove::Up)), 202);
    // A grid line between two cells belongs to no hot spot.
    EXPECT_FALSE(grid.CellAtPoint(image.x + 13, image.y + 5).Valid());
    EXPECT_FALSE(grid.CellAtPoint(image.x + 190, image.y + 163).Valid());
}

TEST_F(HotSpots, TheRecentRowIsOneRowOfItsLinksLeftToRight)
{
    const std::vector<std::string> codes = testing::DefaultRecentCodes();
    // The twelve links become a single row in link order. Vertical moves have no other row to
    // reach and stay on the first link, as does Left from it.
    const HotSpotGrid grid = Grid(testing::RecentRowLines(codes), 170);
    ASSERT_EQ(grid.Spots().size(), codes.size());
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.Columns(), 12);
    for (std::size_t i = 0; i < codes.size(); ++i)
        EXPECT_EQ(grid.Spots()[i].target, codes[i]);
    using enum GridMove;
    const GridCell first = grid.First();
    EXPECT_EQ(grid.SpotAt(grid.Move(first, Left)), 0);
    EXPECT_EQ(grid.SpotAt(grid.Move(first, Right)), 1);
    EXPECT_EQ(grid.SpotAt(grid.Move(first, RowEnd)), 11);
    EXPECT_EQ(grid.SpotAt(grid.Move(grid.Move(first, RowEnd), RowStart)), 0);
    for (const GridMove move : {Up, Down, ColumnTop, ColumnBottom})
        EXPECT_EQ(grid.SpotAt(grid.Move(first, move)), 0);
}

TEST_F(HotSpots, APageWithoutTargetsHasNone)
{
    // A page without targets gives an empty grid with an invalid first cell, and moving the
    // default cell returns it unchanged.
    const HotSpotGrid grid = Grid(testing::SamplePageLines("#FF9966"), 135);
    EXPECT_TRUE(grid.Empty());
    EXPECT_FALSE(grid.First().Valid());
    EXPECT_EQ(grid.Move(GridCell{}, GridMove::Right), GridCell{});
}

} // namespace
} // namespace huebox::html
