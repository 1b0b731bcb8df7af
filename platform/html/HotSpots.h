#pragma once
// The hot spots of a laid-out page seen as a grid, for moving over them from the keyboard and for
// describing them to assistive tools. Columns are the distinct left edges of the hot spots, rows
// their distinct top edges; a hot spot covers every grid cell whose corner lies inside it, so a
// wide area spans the columns of the cells beside or above it.

#include "platform/html/Page.h"

#include <string>
#include <vector>

namespace huebox::html {

struct HotSpot {
    Rect rect; // page coordinates
    std::string target;
};

// Every hot spot of the page with a target, in reading order (top to bottom, left to right):
// the areas of image maps (clipped to their image), linked images, and linked text (one spot per
// run of consecutive text items of the same link).
std::vector<HotSpot> CollectHotSpots(const Page& page);

struct GridCell {
    int row = -1;
    int column = -1;
    bool Valid() const { return row >= 0 && column >= 0; }
    bool operator==(const GridCell&) const = default;
};

enum class GridMove { Left, Right, Up, Down, RowStart, RowEnd, ColumnTop, ColumnBottom };

class HotSpotGrid {
public:
    HotSpotGrid() = default;
    explicit HotSpotGrid(std::vector<HotSpot> spots);

    const std::vector<HotSpot>& Spots() const { return spots_; }
    bool Empty() const { return spots_.empty(); }
    int Rows() const { return static_cast<int>(rowTops_.size()); }
    int Columns() const { return static_cast<int>(columnLefts_.size()); }
    // The hot spot (index into Spots) that covers the cell, or -1. Where spots overlap the first
    // in reading order wins.
    int SpotAt(GridCell cell) const;
    // The top-left cell a hot spot covers (invalid for a spot that covers none).
    GridCell CellOf(int spot) const;
    // How many rows and columns, from CellOf, the spot spans.
    int RowSpan(int spot) const;
    int ColumnSpan(int spot) const;
    // The first cell in reading order that holds a spot.
    GridCell First() const;
    // The cell under a page point, when a hot spot lies under it: its row and column are those of
    // the point where the spot covers them, so a wide area remembers the column pointed at.
    GridCell CellAtPoint(int x, int y) const;
    // Moves to the nearest cell in that direction that holds a different spot (empty cells are
    // passed over); stays where it is when there is none. RowStart/RowEnd and ColumnTop/
    // ColumnBottom go to the outermost cell holding a spot in the row or column.
    GridCell Move(GridCell from, GridMove move) const;

private:
    int Index(GridCell cell) const { return cell.row * Columns() + cell.column; }

    std::vector<HotSpot> spots_;
    std::vector<int> columnLefts_;
    std::vector<int> rowTops_;
    std::vector<int> cells_; // row-major spot indices, -1 where none
};

} // namespace huebox::html
