/*
 * Gathers the clickable regions of a laid-out page and arranges them on a grid for keyboard
 * movement. CollectHotSpots turns image-map areas, linked images and linked text runs into page
 * rectangles and sorts them into reading order. HotSpotGrid takes that list and derives its rows
 * and columns from the distinct top and left edges. It then fills a row-major table of spot
 * indices, which SpotAt, CellAtPoint and Move read. The grid's indices are positions in the list
 * it was built from, so the list's order decides which spot wins a cell that several spots cover.
 */
#include "platform/html/HotSpots.h"

#include <algorithm>

namespace huebox::html {
namespace {

Rect Intersection(const Rect& a, const Rect& b)
{
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.Right(), b.Right());
    const int bottom = std::min(a.Bottom(), b.Bottom());
    // No overlap gives an all-zero rectangle, which CollectHotSpots recognises by its zero width.
    if (right <= left || bottom <= top)
        return Rect{};
    return Rect{left, top, right - left, bottom - top};
}

Rect Union(const Rect& a, const Rect& b)
{
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return Rect{left, top, std::max(a.Right(), b.Right()) - left, std::max(a.Bottom(), b.Bottom()) - top};
}

// Half-open, like Rect::Contains: an edge at start + length lies outside.
bool Covers(int start, int length, int edge) { return edge >= start && edge < start + length; }

} // namespace

std::vector<HotSpot> CollectHotSpots(const Page& page)
{
    std::vector<HotSpot> spots;
    for (const ImageItem& image : page.images) {
        if (image.map != kNone) {
            for (const MapArea& area : page.maps[static_cast<std::size_t>(image.map)].areas) {
                // Areas without a target, and those whose corners are in the wrong order, are
                // skipped.
                if (area.href.empty() || area.x2 < area.x1 || area.y2 < area.y1)
                    continue;
                // Area corners are inclusive image pixels, so each size adds one: coords 0,0,9,4
                // on an image at (100, 50) give Rect{100, 50, 10, 5}. Clipping to the image then
                // shrinks a 'default' area to the image itself.
                const Rect rect = Intersection(
                    Rect{image.rect.x + area.x1, image.rect.y + area.y1, area.x2 - area.x1 + 1, area.y2 - area.y1 + 1},
                    image.rect);
                if (rect.width > 0)
                    spots.push_back({rect, area.href});
            }
        } else if (image.link != kNone && image.rect.width > 0 && image.rect.height > 0) {
            spots.push_back({image.rect, page.links[static_cast<std::size_t>(image.link)]});
        }
    }
    // Consecutive linked text items of the same link grow one spot to their bounding box, even
    // across lines, while any unlinked or empty item in between starts a new spot. spots.back() is
    // then the text spot pushed for previousLink, since all images were collected before.
    std::int32_t previousLink = kNone;
    for (const TextItem& text : page.texts) {
        if (text.link == kNone || text.rect.width <= 0 || text.rect.height <= 0) {
            previousLink = kNone;
            continue;
        }
        if (text.link == previousLink)
            spots.back().rect = Union(spots.back().rect, text.rect);
        else
            spots.push_back({text.rect, page.links[static_cast<std::size_t>(text.link)]});
        previousLink = text.link;
    }
    // The sort is stable, so spots with the same top-left corner keep their collection order,
    // images before text.
    std::stable_sort(spots.begin(), spots.end(), [](const HotSpot& a, const HotSpot& b) {
        return a.rect.y != b.rect.y ? a.rect.y < b.rect.y : a.rect.x < b.rect.x;
    });
    return spots;
}

HotSpotGrid::HotSpotGrid(std::vector<HotSpot> spots) : spots_(std::move(spots))
{
    for (const HotSpot& spot : spots_) {
        columnLefts_.push_back(spot.rect.x);
        rowTops_.push_back(spot.rect.y);
    }
    std::sort(columnLefts_.begin(), columnLefts_.end());
    columnLefts_.erase(std::unique(columnLefts_.begin(), columnLefts_.end()), columnLefts_.end());
    std::sort(rowTops_.begin(), rowTops_.end());
    rowTops_.erase(std::unique(rowTops_.begin(), rowTops_.end()), rowTops_.end());
    cells_.assign(static_cast<std::size_t>(Rows()) * static_cast<std::size_t>(Columns()), -1);
    for (int spot = 0; spot < static_cast<int>(spots_.size()); ++spot) {
        const Rect& rect = spots_[static_cast<std::size_t>(spot)].rect;
        const auto firstRow = std::lower_bound(rowTops_.begin(), rowTops_.end(), rect.y);
        const auto firstColumn = std::lower_bound(columnLefts_.begin(), columnLefts_.end(), rect.x);
        // A spot starts at its own row and column, which lower_bound finds exactly because its
        // edges are in the lists. It claims each following row top and column left inside its
        // rect, and a cell already claimed by an earlier spot keeps that spot.
        for (auto row = firstRow; row != rowTops_.end() && Covers(rect.y, rect.height, *row); ++row) {
            for (auto column = firstColumn; column != columnLefts_.end() && Covers(rect.x, rect.width, *column); ++column) {
                int& cell = cells_[static_cast<std::size_t>(
                    Index({static_cast<int>(row - rowTops_.begin()), static_cast<int>(column - columnLefts_.begin())}))];
                if (cell < 0)
                    cell = spot;
            }
        }
    }
}

int HotSpotGrid::SpotAt(GridCell cell) const
{
    // Cells outside the grid hold nothing.
    if (cell.row < 0 || cell.column < 0 || cell.row >= Rows() || cell.column >= Columns())
        return -1;
    return cells_[static_cast<std::size_t>(Index(cell))];
}

GridCell HotSpotGrid::CellOf(int spot) const
{
    // The scan is row-major, so the first match is the spot's top-left cell; its cost is linear in
    // the number of cells.
    for (int row = 0; row < Rows(); ++row)
        for (int column = 0; column < Columns(); ++column)
            if (SpotAt({row, column}) == spot)
                return {row, column};
    return {};
}

int HotSpotGrid::RowSpan(int spot) const
{
    const GridCell first = CellOf(spot);
    int span = 0;
    // Counts contiguous cells from CellOf; a spot that covers no cell spans 0.
    while (first.Valid() && SpotAt({first.row + span, first.column}) == spot)
        ++span;
    return span;
}

int HotSpotGrid::ColumnSpan(int spot) const
{
    const GridCell first = CellOf(spot);
    int span = 0;
    while (first.Valid() && SpotAt({first.row, first.column + span}) == spot)
        ++span;
    return span;
}

GridCell HotSpotGrid::First() const
{
    for (int row = 0; row < Rows(); ++row)
        for (int column = 0; column < Columns(); ++column)
            if (SpotAt({row, column}) >= 0)
                return {row, column};
    return {};
}

GridCell HotSpotGrid::CellAtPoint(int x, int y) const
{
    // upper_bound minus one picks the last row top at or above y and the last column left at or
    // before x; for example, with lefts 0 and 100, x = 150 lands in column 1.
    const auto column = std::upper_bound(columnLefts_.begin(), columnLefts_.end(), x);
    const auto row = std::upper_bound(rowTops_.begin(), rowTops_.end(), y);
    if (column == columnLefts_.begin() || row == rowTops_.begin())
        return {};
    const GridCell cell{static_cast<int>(row - rowTops_.begin()) - 1, static_cast<int>(column - columnLefts_.begin()) - 1};
    const int spot = SpotAt(cell);
    // The spot owning that cell may still not reach the point, for instance when the point lies
    // past the right edge of a narrower spot, so the point is checked against the spot's
    // rectangle.
    if (spot < 0 || !spots_[static_cast<std::size_t>(spot)].rect.Contains(x, y))
        return {};
    return cell;
}

GridCell HotSpotGrid::Move(GridCell from, GridMove move) const
{
    const int here = SpotAt(from);
    if (here < 0)
        return from;
    // Walks from `start` by `step` along the row or the column, keeping the last cell that holds a
    // spot other than this one (outermost) or returning the first one (nearest).
    const auto walk = [&](GridCell start, int rowStep, int columnStep, bool outermost) {
        // Starting from 'from' means a walk that finds nothing leaves the position unchanged.
        GridCell found = from;
        for (GridCell cell = start; cell.row >= 0 && cell.column >= 0 && cell.row < Rows() && cell.column < Columns();
             cell = {cell.row + rowStep, cell.column + columnStep}) {
            const int spot = SpotAt(cell);
            if (spot < 0 || (spot == here && !outermost))
                continue;
            found = cell;
            if (!outermost)
                break;
        }
        return found;
    };
    switch (move) {
    case GridMove::Left: return walk({from.row, from.column - 1}, 0, -1, false);
    case GridMove::Right: return walk({from.row, from.column + 1}, 0, 1, false);
    case GridMove::Up: return walk({from.row - 1, from.column}, -1, 0, false);
    case GridMove::Down: return walk({from.row + 1, from.column}, 1, 0, false);
    // The outermost walks cross the whole row or column toward the named end and keep the last
    // spot met, which may be the current spot itself. RowStart scans from right to left and so
    // ends on the leftmost occupied cell.
    case GridMove::RowStart: return walk({from.row, Columns() - 1}, 0, -1, true);
    case GridMove::RowEnd: return walk({from.row, 0}, 0, 1, true);
    case GridMove::ColumnTop: return walk({Rows() - 1, from.column}, -1, 0, true);
    case GridMove::ColumnBottom: return walk({0, from.column}, 1, 0, true);
    }
    return from;
}

} // namespace huebox::html
