// Tables: the column widths follow the browsers' automatic table layout. A cell's WIDTH is the width
// of its box, padding included, and a column is never narrower than its widest word or image; a
// table's WIDTH and HEIGHT are least sizes that its content may exceed. Extra width goes first to
// columns without a WIDTH, up to what they could use without breaking lines, the rest in proportion.
#include "platform/html/Color.h"
#include "platform/html/LayoutBuilder.h"

#include <algorithm>
#include <cmath>

namespace huebox::html {
namespace {

// Every table frame and every cell frame is drawn in this one colour.
constexpr Rgb kBorderColor{0x80, 0x80, 0x80};
// LayoutTable pushes one frame per pixel of BORDER, so this cap also bounds how many frame items a
// single table can add.
constexpr int kMaxBorder = 100;

// Adds amount to the selected entries of widths, in proportion to weights (equal shares when the
// selected weights are all zero), so that the shares add up exactly.
template <class Selected>
void Distribute(std::vector<std::int64_t>& widths, const std::vector<std::int64_t>& weights, std::int64_t amount,
                Selected selected)
{
    // The first pass sums the weights of the selected entries and counts them. Nothing is given
    // when none is selected or the amount is not positive.
    std::int64_t total = 0;
    std::int64_t count = 0;
    for (std::size_t j = 0; j < widths.size(); ++j) {
        if (selected(j)) {
            total += weights[j];
            ++count;
        }
    }
    if (count == 0 || amount <= 0)
        return;
    const bool equal = total <= 0;
    const double sum = equal ? static_cast<double>(count) : static_cast<double>(total);
    double cumulative = 0;
    std::int64_t given = 0;
    for (std::size_t j = 0; j < widths.size(); ++j) {
        if (!selected(j))
            continue;
        cumulative += equal ? 1.0 : static_cast<double>(weights[j]);
        // Each share is taken from a running total rather than rounded on its own, so rounding
        // never piles up. For example, amount 10 over weights 1,1,1 gives targets 3, 6 and 10, so
        // the shares are 3, 3 and 4. The clamp keeps each share non-negative and within what is
        // left.
        const auto target = static_cast<std::int64_t>(std::floor(static_cast<double>(amount) * cumulative / sum));
        const std::int64_t share = std::clamp<std::int64_t>(target - given, 0, amount - given);
        widths[j] += share;
        given += share;
    }
}

// Gives the fallback when the attribute is absent or is not a pixel count (for example "50%" or a
// value with no leading digit). Otherwise the number is capped at limit.
int PixelsOr(const Document& document, std::int32_t node, Attr name, int fallback, int limit)
{
    const std::string* value = document.Find(node, name);
    if (!value)
        return fallback;
    const auto pixels = ParsePixels(*value);
    return pixels ? std::min(*pixels, limit) : fallback;
}

// free is the row height minus the cell's content height. For a row of 40 and content of 25, free
// is 15: Middle gives 7 (integer division rounds down) and Bottom gives 15.
std::int64_t VAlignOffset(VAlign align, std::int64_t free)
{
    if (free <= 0)
        return 0;
    switch (align) {
    case VAlign::Top: return 0;
    case VAlign::Middle: return free / 2;
    case VAlign::Bottom: return free;
    }
    return 0;
}

} // namespace


// Follows only direct-child links and skips other tags, so a TD wrapped in another element under a
// TR is not visited as a cell.
template <class Visit>
static void ForEachChild(const Document& document, std::int32_t node, Tag tag, Visit visit)
{
    for (std::int32_t child = document.nodes[static_cast<std::size_t>(node)].firstChild; child != kNoNode;
         child = document.nodes[static_cast<std::size_t>(child)].nextSibling)
        if (document.nodes[static_cast<std::size_t>(child)].tag == tag)
            visit(child);
}

Style PageBuilder::CellStyle(std::int32_t row, std::int32_t cell, const Style& style) const
{
    Style cellStyle = style;
    // Text in cells starts at the left unless the cell or its row says otherwise, also in a CENTER.
    cellStyle.align = HAlign::Left;
    // The row is applied first and the cell second, so a cell's ALIGN wins over its row's. A value
    // that does not parse leaves the earlier choice in place.
    for (const std::int32_t node : {row, cell})
        if (const std::string* value = document_.Find(node, Attr::Align))
            if (const auto align = ParseHAlign(*value))
                cellStyle.align = *align;
    return cellStyle;
}

// Measures each table node once. tableIndex_ maps a node index to a slot in tables_, which holds
// unique_ptrs, so the returned reference stays valid while later tables are added.
const PageBuilder::TableColumns& PageBuilder::MeasureTable(std::int32_t table, const Style& style)
{
    if (tableIndex_.empty())
        tableIndex_.assign(document_.nodes.size(), kNone);
    // On a cache hit the style argument is not used, and the measurement made with the first style
    // is returned.
    if (const std::int32_t index = tableIndex_[static_cast<std::size_t>(table)]; index != kNone)
        return *tables_[static_cast<std::size_t>(index)];

    auto columns = std::make_unique<TableColumns>();
    TableColumns& c = *columns;
    if (const std::string* border = document_.Find(table, Attr::Border)) {
        const auto pixels = ParsePixels(*border);
        // A BORDER that gives no pixel count (empty or a percentage) counts as 1. Large values are
        // capped at kMaxBorder.
        c.border = pixels ? std::min(*pixels, kMaxBorder) : 1; // a bare BORDER draws one
    }
    c.spacing = PixelsOr(document_, table, Attr::CellSpacing, 2, kMaxLength);
    c.padding = PixelsOr(document_, table, Attr::CellPadding, 1, kMaxLength);
    // Cells get a one-pixel frame only when the table itself has a border.
    c.cellBorder = c.border > 0 ? 1 : 0;
    if (const std::string* width = document_.Find(table, Attr::Width))
        c.width = ParseLength(*width);
    // Padding and cell frame on both sides, for example padding 1 and frame 1 give 4.
    const std::int64_t cellExtra = 2 * (static_cast<std::int64_t>(c.padding) + c.cellBorder);

    std::vector<std::int64_t> fixedWidth;
    // The column index restarts in every row, so a row with more cells adds columns. min and max
    // keep the widest value seen in each column across all rows. A fixedWidth of -1 means no cell
    // in that column gave a pixel WIDTH; percentage WIDTHs are rejected by ParsePixels.
    ForEachChild(document_, table, Tag::Tr, [&](std::int32_t row) {
        c.rows.push_back(row);
        std::size_t column = 0;
        ForEachChild(document_, row, Tag::Td, [&](std::int32_t cell) {
            if (column >= c.min.size()) {
                c.min.push_back(0);
                c.max.push_back(0);
                fixedWidth.push_back(-1);
            }
            const WidthRange content = MeasureChildren(cell, CellStyle(row, cell, style));
            c.min[column] = std::max(c.min[column], content.min + cellExtra);
            c.max[column] = std::max(c.max[column], content.max + cellExtra);
            if (const std::string* width = document_.Find(cell, Attr::Width))
                if (const auto pixels = ParsePixels(*width))
                    fixedWidth[column] = std::max<std::int64_t>(fixedWidth[column], *pixels);
            ++column;
        });
    });

    const std::size_t columnCount = c.min.size();
    c.fixed.assign(columnCount, 0);
    for (std::size_t j = 0; j < columnCount; ++j) {
        // A column with a pixel WIDTH has its max pinned to its min, so ColumnWidths gives it no
        // "need" and widens it only when every column is fixed.
        if (fixedWidth[j] >= 0) {
            c.fixed[j] = 1;
            c.min[j] = std::max(c.min[j], fixedWidth[j]);
            c.max[j] = c.min[j];
        } else {
            c.max[j] = std::max(c.max[j], c.min[j]);
        }
    }
    // For example, border 1, three columns and spacing 2 give 2 + 4·2 = 10. A table with no cells
    // counts only its border.
    c.spacingTotal = 2 * static_cast<std::int64_t>(c.border);
    if (columnCount > 0)
        c.spacingTotal += static_cast<std::int64_t>(columnCount + 1) * c.spacing;
    c.tableMin = c.spacingTotal;
    c.tableMax = c.spacingTotal;
    for (std::size_t j = 0; j < columnCount; ++j) {
        // The sums saturate at kMaxCoordinate instead of growing without bound.
        c.tableMin = std::min(c.tableMin + c.min[j], kMaxCoordinate);
        c.tableMax = std::min(c.tableMax + c.max[j], kMaxCoordinate);
    }
    // With a pixel WIDTH, both ends become the larger of that WIDTH and the content minimum. A
    // percentage is resolved later, in TableWidth, against the room available.
    if (c.width && !c.width->percent) {
        c.tableMin = std::max<std::int64_t>(c.tableMin, c.width->value);
        c.tableMax = c.tableMin;
    }

    // The index was sized when it was first used. It is extended before the write if the node list
    // is now longer.
    if (tableIndex_.size() < document_.nodes.size())
        tableIndex_.resize(document_.nodes.size(), kNone);
    tableIndex_[static_cast<std::size_t>(table)] = static_cast<std::int32_t>(tables_.size());
    tables_.push_back(std::move(columns));
    return *tables_.back();
}

WidthRange PageBuilder::TableWidths(std::int32_t table, const Style& style)
{
    const TableColumns& columns = MeasureTable(table, style);
    return WidthRange{columns.tableMin, columns.tableMax};
}

PageBuilder::Marks PageBuilder::Mark() const
{
    return Marks{page_.fills.size(), page_.frames.size(), page_.images.size(), page_.texts.size(),
                 page_.anchors.size()};
}

void PageBuilder::Shift(const Marks& from, const Marks& to, std::int64_t dy)
{
    if (dy == 0)
        return;
    const auto move = [dy](int& y) { y = ClampCoordinate(y + dy); };
    for (std::size_t i = from.fills; i < to.fills; ++i)
        move(page_.fills[i].rect.y);
    for (std::size_t i = from.frames; i < to.frames; ++i)
        move(page_.frames[i].rect.y);
    for (std::size_t i = from.images; i < to.images; ++i)
        move(page_.images[i].rect.y);
    for (std::size_t i = from.texts; i < to.texts; ++i) {
        move(page_.texts[i].rect.y);
        move(page_.texts[i].baseline);
    }
    for (std::size_t i = from.anchors; i < to.anchors; ++i)
        move(page_.anchors[i].y);
}

void PageBuilder::LayoutTable(std::int32_t table, const Style& style, Flow& flow)
{
    const TableColumns& c = MeasureTable(table, style);
    // The order matters: width, then column widths and x positions, then rows, then height, then
    // cell placement. Each step uses the results of the one before it.
    const std::int64_t tableWidth = TableWidth(c, flow.width);
    const std::vector<std::int64_t> widths = ColumnWidths(c, tableWidth);

    const std::int64_t tableX = TableLeft(table, style, flow, tableWidth);
    const std::int64_t tableY = flow.y;
    std::vector<std::int64_t> columnX(widths.size());
    // For example, tableX 0, border 1, spacing 2 and widths 50,30 give column starts 3 and 55.
    std::int64_t x = tableX + c.border + c.spacing;
    for (std::size_t j = 0; j < widths.size(); ++j) {
        columnX[j] = std::min(x, kMaxCoordinate);
        x += widths[j] + c.spacing;
    }

    // The table's own fill and frames come before its cells', so that they paint underneath.
    std::int32_t tableFill = kNone;
    if (const std::string* value = document_.Find(table, Attr::BgColor))
        if (const auto color = ParseColor(*value)) {
            // The fill gets its rect only after the height is known. It is pushed now with an
            // empty rect so that its index stays fixed.
            tableFill = static_cast<std::int32_t>(page_.fills.size());
            page_.fills.push_back(FillItem{{}, *color});
        }
    const std::size_t tableFrames = page_.frames.size();
    // There is one frame per border pixel. Each later one is inset by one more pixel, so BORDER=3
    // draws rings inset by 0, 1 and 2.
    for (int i = 0; i < c.border; ++i)
        page_.frames.push_back(FrameItem{{}, kBorderColor});

    TableRows rows = LayoutRows(c, style, columnX, widths, tableY);
    const std::int64_t tableHeight = TableHeight(table, c, rows);
    PlaceCells(c, rows, columnX, widths, tableY);

    const Rect outer{ClampCoordinate(tableX), ClampCoordinate(tableY), ClampCoordinate(tableWidth),
                     ClampCoordinate(tableHeight)};
    if (tableFill != kNone)
        page_.fills[static_cast<std::size_t>(tableFill)].rect = outer;
    // std::max(0, …) keeps the inner rings from having negative sizes when the border is thicker
    // than half the table.
    for (int i = 0; i < c.border; ++i)
        page_.frames[tableFrames + static_cast<std::size_t>(i)].rect =
            Rect{outer.x + i, outer.y + i, std::max(0, outer.width - 2 * i), std::max(0, outer.height - 2 * i)};
    TrackRight(tableX + tableWidth);
    // The surrounding flow continues below the table's full height.
    flow.y = std::min(tableY + tableHeight, kMaxCoordinate);
}

// The table's width: its WIDTH (a percentage of the room, or least pixels), or as wide as its content
// would like within the room; never narrower than its content allows.
std::int64_t PageBuilder::TableWidth(const TableColumns& c, std::int64_t available)
{
    std::int64_t tableWidth;
    if (c.width && c.width->percent)
        tableWidth = std::max<std::int64_t>(c.tableMin, available * c.width->value / 100);
    else if (c.width)
        tableWidth = c.tableMin;
    else
        tableWidth = std::max<std::int64_t>(c.tableMin, std::min<std::int64_t>(available, c.tableMax));
    return std::min(tableWidth, kMaxCoordinate);
}

// Each column starts at its least width; width beyond the sum goes first to columns that could use
// more without breaking lines, then to the columns without a WIDTH (or, lacking any, to all).
std::vector<std::int64_t> PageBuilder::ColumnWidths(const TableColumns& c, std::int64_t tableWidth)
{
    // Worked example: min 40,60, max 100,60, spacingTotal 10 and table width 200 leave 90 extra.
    // The need is 60,0, so the widths become 100,60 with 30 still extra. That 30 is shared by max
    // 100:60, giving 18 and 12, for widths 118,72.
    const std::size_t columnCount = c.min.size();
    std::vector<std::int64_t> widths = c.min;
    std::int64_t extra = tableWidth - c.spacingTotal;
    for (const std::int64_t width : widths)
        extra -= width;
    if (extra <= 0)
        return widths;
    std::vector<std::int64_t> need(columnCount, 0);
    std::int64_t needTotal = 0;
    for (std::size_t j = 0; j < columnCount; ++j) {
        need[j] = c.fixed[j] ? 0 : c.max[j] - c.min[j];
        needTotal += need[j];
    }
    // When the need covers the extra width, only the columns that still want more grow, in
    // proportion to what they want, so none goes past its max.
    if (needTotal >= extra) {
        Distribute(widths, need, extra, [&](std::size_t j) { return need[j] > 0; });
        return widths;
    }
    for (std::size_t j = 0; j < columnCount; ++j)
        widths[j] += need[j];
    extra -= needTotal;
    const bool anyAuto = std::find(c.fixed.begin(), c.fixed.end(), 0) != c.fixed.end();
    if (anyAuto) {
        Distribute(widths, c.max, extra, [&](std::size_t j) { return !c.fixed[j]; });
    } else {
        // The weights are copied first because Distribute changes widths while it reads weights.
        // Passing widths as both arguments would shift the proportions midway.
        const std::vector<std::int64_t> weights = widths;
        Distribute(widths, weights, extra, [](std::size_t) { return true; });
    }
    return widths;
}

// Where the table's left edge goes: its ALIGN, else the surrounding text's alignment, within the room.
std::int64_t PageBuilder::TableLeft(std::int32_t table, const Style& style, const Flow& flow, std::int64_t tableWidth) const
{
    HAlign align = style.align;
    if (const std::string* value = document_.Find(table, Attr::Align))
        if (const auto tableAlign = ParseHAlign(*value))
            align = *tableAlign;
    std::int64_t tableX = flow.x;
    // No offset is applied when the table fills or overflows the room. For example, 600 pixels of
    // room and a 200-pixel centred table start 200 pixels in.
    if (tableWidth < flow.width) {
        if (align == HAlign::Center)
            tableX += (flow.width - tableWidth) / 2;
        else if (align == HAlign::Right)
            tableX += flow.width - tableWidth;
    }
    return tableX;
}

// Lays out each cell's content at the top of its row and measures the rows; the cells are moved into
// place once every row's height, and the table's, is known.
PageBuilder::TableRows PageBuilder::LayoutRows(const TableColumns& c, const Style& style,
                                               const std::vector<std::int64_t>& columnX,
                                               const std::vector<std::int64_t>& widths, std::int64_t tableY)
{
    TableRows rows;
    const std::int64_t inset = static_cast<std::int64_t>(c.padding) + c.cellBorder;
    // Spacing above the first row is counted only when there are columns, which matches
    // spacingTotal and TableHeight.
    std::int64_t y = tableY + c.border + (widths.empty() ? 0 : c.spacing);
    for (std::size_t r = 0; r < c.rows.size(); ++r) {
        const std::int32_t row = c.rows[r];
        std::optional<Rgb> rowColor;
        if (const std::string* value = document_.Find(row, Attr::BgColor))
            rowColor = ParseColor(*value);
        std::optional<VAlign> rowVAlign;
        if (const std::string* value = document_.Find(row, Attr::VAlign))
            rowVAlign = ParseVAlign(*value);
        std::int64_t height = 0;
        std::size_t column = 0;
        ForEachChild(document_, row, Tag::Td, [&](std::int32_t cell) {
            // Mark() records where this cell's page items begin, so PlaceCells can later move
            // exactly this cell's items. Vertical alignment defaults to Middle, then takes the
            // row's VALIGN, then the cell's.
            TableCell placement{column, r, Mark(), kNone, kNone, 0, rowVAlign.value_or(VAlign::Middle)};
            if (const std::string* value = document_.Find(cell, Attr::VAlign))
                if (const auto valign = ParseVAlign(*value))
                    placement.valign = *valign;
            // A cell BGCOLOR replaces the row's. A cell colour that does not parse keeps the row's
            // colour.
            std::optional<Rgb> color = rowColor;
            if (const std::string* value = document_.Find(cell, Attr::BgColor))
                if (const auto cellColor = ParseColor(*value))
                    color = cellColor;
            // The fill and frame are pushed before the content so they paint underneath it. Their
            // rects are set in PlaceCells.
            if (color) {
                placement.fill = static_cast<std::int32_t>(page_.fills.size());
                page_.fills.push_back(FillItem{{}, *color});
            }
            if (c.cellBorder > 0) {
                placement.frame = static_cast<std::int32_t>(page_.frames.size());
                page_.frames.push_back(FrameItem{{}, kBorderColor});
            }
            Flow cellFlow;
            cellFlow.x = ClampCoordinate(columnX[column] + inset);
            cellFlow.width = ClampCoordinate(std::max<std::int64_t>(0, widths[column] - 2 * inset));
            cellFlow.y = y + inset;
            LayoutChildren(cell, CellStyle(row, cell, style), cellFlow);
            // This is the content height plus the inset above and below. For example, y 100, inset
            // 2 and 20 pixels of content give cellFlow.y 122 and a height of 24.
            placement.height = cellFlow.y - y + inset;
            std::int64_t cellHeight = placement.height;
            // A cell's HEIGHT raises only the row height and not placement.height. The extra space
            // becomes free room that VALIGN distributes.
            if (const std::string* value = document_.Find(cell, Attr::Height))
                if (const auto pixels = ParsePixels(*value))
                    cellHeight = std::max<std::int64_t>(cellHeight, *pixels);
            height = std::max(height, cellHeight);
            rows.cells.push_back(placement);
            ++column;
        });
        rows.top.push_back(y);
        rows.height.push_back(height);
        // Rows here are laid out at provisional tops. These are later moved to their final tops if
        // HEIGHT grows the rows.
        y = std::min(y + height + c.spacing, kMaxCoordinate);
    }
    return rows;
}

// The table's height from its rows; a taller HEIGHT grows the rows in proportion to their heights.
std::int64_t PageBuilder::TableHeight(std::int32_t table, const TableColumns& c, TableRows& rows) const
{
    // For example, border 1, two rows of 20 and 30 and spacing 2 give 2 + 3·2 + 50 = 58.
    std::int64_t tableHeight = 2 * static_cast<std::int64_t>(c.border);
    if (!c.rows.empty() && !c.min.empty()) {
        tableHeight += static_cast<std::int64_t>(c.rows.size() + 1) * c.spacing;
        for (const std::int64_t height : rows.height)
            tableHeight += height;
    }
    if (const std::string* value = document_.Find(table, Attr::Height))
        if (const auto pixels = ParsePixels(*value); pixels && *pixels > tableHeight) {
            std::vector<std::int64_t> grown = rows.height;
            // The weights are the original heights and are kept apart from the vector being grown.
            // A HEIGHT of 116 adds 58 split 20:30, giving rows of 43 and 65. If every row has
            // height 0, the rows get equal shares.
            Distribute(grown, rows.height, *pixels - tableHeight, [](std::size_t) { return true; });
            rows.height = std::move(grown);
            tableHeight = *pixels;
        }
    return std::min(tableHeight, kMaxCoordinate);
}

// Moves each cell's content from its row's first top to the row's final top, aligned in the row as
// the cell's VALIGN says, and gives the cell's fill and frame their boxes.
void PageBuilder::PlaceCells(const TableColumns& c, const TableRows& rows, const std::vector<std::int64_t>& columnX,
                             const std::vector<std::int64_t>& widths, std::int64_t tableY)
{
    // The tops are recomputed because rows grown by HEIGHT push the rows below them down.
    std::vector<std::int64_t> finalTop(rows.top.size());
    std::int64_t top = tableY + c.border + c.spacing;
    for (std::size_t r = 0; r < rows.top.size(); ++r) {
        finalTop[r] = std::min(top, kMaxCoordinate);
        top += rows.height[r] + c.spacing;
    }
    for (std::size_t k = 0; k < rows.cells.size(); ++k) {
        const TableCell& cell = rows.cells[k];
        // A cell's items run from its start mark to the next cell's start mark, or to the page's
        // end for the last cell. Anything a nested table added inside the cell therefore moves
        // with it.
        const Marks end = k + 1 < rows.cells.size() ? rows.cells[k + 1].start : Mark();
        const std::int64_t height = rows.height[cell.row];
        // For example, a row grown to 43 holding 20-pixel content aligned Middle moves that
        // content down by a further 11.
        Shift(cell.start, end,
              finalTop[cell.row] - rows.top[cell.row] + VAlignOffset(cell.valign, height - cell.height));
        // The box covers the whole column width and the full row height, including the padding,
        // whatever the content's own height.
        const Rect box{ClampCoordinate(columnX[cell.column]), ClampCoordinate(finalTop[cell.row]),
                       ClampCoordinate(widths[cell.column]), ClampCoordinate(height)};
        if (cell.fill != kNone)
            page_.fills[static_cast<std::size_t>(cell.fill)].rect = box;
        if (cell.frame != kNone)
            page_.frames[static_cast<std::size_t>(cell.frame)].rect = box;
    }
}

} // namespace huebox::html
