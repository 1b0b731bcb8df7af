#pragma once
// Inside the layout: the block flow with its line breaking (Layout.cpp) and tables (TableLayout.cpp).
// One builder lays out one page; it keeps the pieces of the paragraph being built, the fonts it has
// asked the host for and what it has measured of tables.

#include "platform/html/Layout.h"
#include "platform/html/Values.h"

#include <cstdint>
#include <memory>
#include <string>
#include <optional>
#include <string_view>
#include <vector>

namespace huebox::html {

// No coordinate grows past this, whatever the page: sums stay far from overflow.
inline constexpr std::int64_t kMaxCoordinate = std::int64_t{1} << 28;

inline int ClampCoordinate(std::int64_t value)
{
    if (value > kMaxCoordinate)
        return static_cast<int>(kMaxCoordinate);
    if (value < -kMaxCoordinate)
        return static_cast<int>(-kMaxCoordinate);
    return static_cast<int>(value);
}

struct Style {
    const std::string* family = nullptr;
    int level = 3; // HTML font size 1..7
    bool bold = false;
    bool underline = false;
    Rgb color;
    std::int32_t link = kNone;
    HAlign align = HAlign::Left;
};

struct Flow {
    int x = 0;
    int width = 0;
    std::int64_t y = 0;
};

struct WidthRange {
    std::int64_t min = 0; // the widest thing that cannot be broken
    std::int64_t max = 0; // the widest line without breaks but the page's own
};

class PageBuilder {
public:
    PageBuilder(const Document& document, const LayoutParams& params, LayoutHost& host);
    Page Build();

private:
    struct FontRef {
        const std::string* family; // the default family or a FACE value
        int pixels;
        bool bold;
        bool underline;
        FontId id;
        int ascent;
        int descent;
        int spaceWidth;
    };

    struct Piece {
        enum class Kind : std::uint8_t { Word, Space, Image, Break, Anchor };
        Kind kind = Kind::Word;
        std::uint32_t textBegin = 0; // into text_
        std::uint32_t textLength = 0;
        int width = 0;
        int height = 0; // images
        std::int32_t font = 0; // into fonts_: words, spaces, breaks
        Rgb color;
        std::int32_t link = kNone;
        ImageId image = kNoImage;
        std::int32_t map = kNone;
        const std::string* anchor = nullptr;
    };

    // Positions in the page's item lists, so what a table cell produced can be moved as a whole.
    struct Marks {
        std::size_t fills, frames, images, texts, anchors;
    };

    struct ImageSize {
        ImageId image = kNoImage;
        int width = 0;
        int height = 0;
    };

    // What a table's columns need, measured once per table.
    struct TableColumns {
        int border = 0;
        int spacing = 2;
        int padding = 1;
        int cellBorder = 0;
        std::optional<Length> width;
        std::vector<std::int32_t> rows; // TR nodes
        std::vector<std::int64_t> min;
        std::vector<std::int64_t> max;
        std::vector<char> fixed;
        std::int64_t spacingTotal = 0; // spacing and border across the table
        std::int64_t tableMin = 0;
        std::int64_t tableMax = 0;
    };

    // Widths of content without breaking it anywhere and with breaking it wherever it may be broken.
    class Measurer {
    public:
        void Word(std::int64_t width);
        void Space(std::int64_t width);
        void Atomic(std::int64_t width);
        void Break();
        void Block(const WidthRange& range);
        WidthRange Finish();

    private:
        void EndUnit();
        void EndLine();
        std::int64_t min_ = 0;
        std::int64_t max_ = 0;
        std::int64_t unit_ = 0;
        std::int64_t line_ = 0;
        std::int64_t pendingSpace_ = 0;
        bool lineHasContent_ = false;
    };

    // Fonts, text and images.
    std::int32_t FontFor(const Style& style);
    int TextWidth(std::int32_t font, std::string_view text);
    ImageSize SizeOfImage(std::int32_t node);
    Style ChildStyle(std::int32_t node, const Style& style);
    std::int32_t MapFor(std::int32_t imageNode) const;
    void CollectMaps();

    // Block flow (Layout.cpp).
    void LayoutChildren(std::int32_t node, const Style& style, Flow& flow);
    void Walk(std::int32_t node, const Style& style, Flow& flow);
    void AddText(const std::string& text, const Style& style);
    void FlushLines(Flow& flow, HAlign align);
    void EmitLine(const std::vector<std::size_t>& line, std::int64_t lineWidth, const Piece* lineBreak,
                  Flow& flow, HAlign align);
    WidthRange MeasureChildren(std::int32_t node, const Style& style);
    void MeasureWalk(std::int32_t node, const Style& style, Measurer& measurer);

    // Tables (TableLayout.cpp): measured once, then laid out in steps: the column widths, the
    // table's place, the rows with their cells' content at each row's top, the table's height, and
    // last the shift that moves every cell's content into its final place.
    struct TableCell {
        std::size_t column;
        std::size_t row;
        Marks start; // where the cell's items begin in the page's lists
        std::int32_t fill;
        std::int32_t frame;
        std::int64_t height; // of the content with padding and border
        VAlign valign;
    };
    struct TableRows {
        std::vector<TableCell> cells;
        std::vector<std::int64_t> top;    // where each row's cells were laid out
        std::vector<std::int64_t> height; // each row's height
    };
    const TableColumns& MeasureTable(std::int32_t table, const Style& style);
    WidthRange TableWidths(std::int32_t table, const Style& style);
    void LayoutTable(std::int32_t table, const Style& style, Flow& flow);
    static std::int64_t TableWidth(const TableColumns& columns, std::int64_t available);
    static std::vector<std::int64_t> ColumnWidths(const TableColumns& columns, std::int64_t tableWidth);
    std::int64_t TableLeft(std::int32_t table, const Style& style, const Flow& flow, std::int64_t tableWidth) const;
    TableRows LayoutRows(const TableColumns& columns, const Style& style, const std::vector<std::int64_t>& columnX,
                         const std::vector<std::int64_t>& widths, std::int64_t tableY);
    std::int64_t TableHeight(std::int32_t table, const TableColumns& columns, TableRows& rows) const;
    void PlaceCells(const TableColumns& columns, const TableRows& rows, const std::vector<std::int64_t>& columnX,
                    const std::vector<std::int64_t>& widths, std::int64_t tableY);
    Style CellStyle(std::int32_t row, std::int32_t cell, const Style& style) const;

    Marks Mark() const;
    void Shift(const Marks& from, const Marks& to, std::int64_t dy);
    void TrackRight(std::int64_t right);

    const Document& document_;
    const LayoutParams& params_;
    LayoutHost& host_;
    Page page_;

    std::vector<FontRef> fonts_; // few per page: looked up linearly
    std::vector<Piece> pieces_;
    std::string text_;
    std::vector<std::size_t> line_;
    bool afterContent_ = false; // the last piece but anchors is a word or an image
    // Filled on demand, indexed by node: what was asked of the host for IMG nodes, what was measured of
    // TABLE nodes (a nested table is measured once, however deep it lies), the map of AREA nodes.
    std::vector<std::int32_t> imageIndex_;
    std::vector<ImageSize> images_;
    std::vector<std::int32_t> tableIndex_;
    std::vector<std::unique_ptr<TableColumns>> tables_;
    std::int64_t right_ = 0;
};

} // namespace huebox::html
