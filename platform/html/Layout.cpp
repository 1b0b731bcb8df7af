/*
 * Lays out a document tree into a Page of positioned text runs, images and anchors. PageBuilder
 * walks the tree with an inherited Style and turns inline content into a queue of pieces (words,
 * spaces, images, breaks, anchors), whose characters go into one shared text buffer. At every
 * block boundary FlushLines breaks that queue into lines, and EmitLine places each line and
 * advances the flow's y. A parallel pass, MeasureWalk with a Measurer, computes the narrowest and
 * widest width of content without placing it. Both passes share the font cache, which asks the
 * host once per distinct font, and the per-node cache of image sizes.
 */
#include "platform/html/Layout.h"

#include "platform/core/Ascii.h"
#include "platform/html/Color.h"
#include "platform/html/LayoutBuilder.h"

#include <algorithm>
#include <utility>

namespace huebox::html {
namespace {

// Calls onWord for each run of characters without blanks and onSpace for each run of blanks. A
// no-break space is not a blank, so it binds the words around it.
template <class OnWord, class OnSpace>
void SplitWords(std::string_view text, OnWord onWord, OnSpace onSpace)
{
    // Example: "a  b " calls onWord("a"), onSpace(), onWord("b"), onSpace(); a run of blanks makes
    // one call whatever its length.
    std::size_t i = 0;
    while (i < text.size()) {
        if (IsBlank(text[i])) {
            while (i < text.size() && IsBlank(text[i]))
                ++i;
            onSpace();
        } else {
            const std::size_t start = i;
            while (i < text.size() && !IsBlank(text[i]))
                ++i;
            onWord(text.substr(start, i - start));
        }
    }
}

std::int64_t AlignOffset(HAlign align, std::int64_t free)
{
    if (free <= 0)
        return 0; // too wide: it starts at the left edge and overflows to the right
    switch (align) {
    case HAlign::Left: return 0;
    // Centering rounds down: 40 or 41 spare pixels both give an offset of 20.
    case HAlign::Center: return free / 2;
    case HAlign::Right: return free;
    }
    return 0;
}

} // namespace

std::string ResolveImagePath(std::string_view baseFolder, std::string_view source)
{
    // A source starting with '/' is taken as it stands; any other source is appended to baseFolder
    // with no separator added, so base 'pages/' and source 'img/a.gif' give 'pages/img/a.gif'.
    if (!source.empty() && source.front() == '/')
        return std::string(source);
    std::string path;
    path.reserve(baseFolder.size() + source.size());
    path.append(baseFolder);
    path.append(source);
    return path;
}

Page LayoutPage(const Document& document, const LayoutParams& params, LayoutHost& host)
{
    return PageBuilder(document, params, host).Build();
}

PageBuilder::PageBuilder(const Document& document, const LayoutParams& params, LayoutHost& host)
    : document_(document), params_(params), host_(host)
{
}

Page PageBuilder::Build()
{
    // Maps are collected first, so MapFor also finds a map that the page defines after the image
    // that uses it.
    CollectMaps();
    Style root;
    root.family = &params_.fontFamily;
    root.color = params_.textColor;
    // Margins are clamped, and the flow width never goes below zero, even when the margins exceed
    // the page width.
    const int margin = std::clamp(params_.marginWidth, 0, kMaxLength);
    const int marginHeight = std::clamp(params_.marginHeight, 0, kMaxLength);
    Flow flow;
    flow.x = margin;
    flow.width = std::max(0, params_.width - 2 * margin);
    flow.y = marginHeight;
    // An empty document still yields a page made of its margins alone.
    if (!document_.nodes.empty())
        LayoutChildren(0, root, flow);
    page_.height = ClampCoordinate(flow.y + marginHeight);
    // The page is as wide as the rightmost painted point plus the margin, and at least twice the
    // margin: margin 8 and content reaching x = 300 give 308.
    page_.width = ClampCoordinate(std::max<std::int64_t>(right_, margin) + margin);
    return std::move(page_);
}

// ---- fonts, images, maps ---------------------------------------------------------------------

std::int32_t PageBuilder::FontFor(const Style& style)
{
    // A null family means the default family from the parameters.
    const std::string* family = style.family ? style.family : &params_.fontFamily;
    const int pixels = FontPixelsForLevel(style.level, std::clamp(params_.fontPixels, 1, 1000));
    // This is a linear search over the fonts already created. Families compare by pointer first
    // and then by text, so two face attributes with the same value share one font.
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
        const FontRef& font = fonts_[i];
        if (font.pixels == pixels && font.bold == style.bold && font.underline == style.underline &&
            (font.family == family || *font.family == *family))
            return static_cast<std::int32_t>(i);
    }
    FontSpec spec;
    spec.family = *family;
    spec.pixelSize = pixels;
    spec.bold = style.bold;
    spec.underline = style.underline;
    // Each distinct font costs one round of host calls: its clamped metrics and space width are
    // kept next to the handle for every later use.
    FontRef font{family, pixels, style.bold, style.underline, host_.Font(spec), 0, 0, 0};
    const FontMetrics metrics = host_.Metrics(font.id);
    font.ascent = std::clamp(metrics.ascent, 0, kMaxLength);
    font.descent = std::clamp(metrics.descent, 0, kMaxLength);
    font.spaceWidth = std::clamp(host_.TextWidth(font.id, " "), 0, kMaxLength);
    fonts_.push_back(font);
    return static_cast<std::int32_t>(fonts_.size() - 1);
}

int PageBuilder::TextWidth(std::int32_t font, std::string_view text)
{
    // Negative host widths become 0, and large ones are capped.
    return std::clamp(host_.TextWidth(fonts_[static_cast<std::size_t>(font)].id, text), 0, 10 * kMaxLength);
}

PageBuilder::ImageSize PageBuilder::SizeOfImage(std::int32_t node)
{
    // The per-node index is allocated on first use; each IMG node is sized once, and the layout
    // and measuring passes then get the same size.
    if (imageIndex_.empty())
        imageIndex_.assign(document_.nodes.size(), kNone);
    std::int32_t& index = imageIndex_[static_cast<std::size_t>(node)];
    if (index != kNone)
        return images_[static_cast<std::size_t>(index)];

    ImageInfo info;
    const std::string* source = document_.Find(node, Attr::Src);
    if (source && !source->empty())
        info = host_.Image(ResolveImagePath(params_.baseFolder, *source));
    // A missing image keeps the place the page gives it, else a small square of its own.
    constexpr int kMissingImageSize = 16;
    const bool loaded = info.id != kNoImage;
    const std::int64_t naturalWidth = loaded ? std::clamp(info.width, 0, kMaxLength) : kMissingImageSize;
    const std::int64_t naturalHeight = loaded ? std::clamp(info.height, 0, kMaxLength) : kMissingImageSize;
    const std::string* widthValue = document_.Find(node, Attr::Width);
    const std::string* heightValue = document_.Find(node, Attr::Height);
    const auto width = widthValue ? ParsePixels(*widthValue) : std::nullopt;
    const auto height = heightValue ? ParsePixels(*heightValue) : std::nullopt;
    ImageSize size;
    size.image = info.id;
    // Example: a loaded 200 x 100 image with only width 50 gets height 100 * 50 / 200 = 25. With
    // neither attribute it keeps 200 x 100, and a missing image without attributes becomes 16 x
    // 16.
    if (width && height) {
        size.width = *width;
        size.height = *height;
    } else if (width) {
        size.width = *width;
        // A zero natural dimension would divide by zero, so the other natural dimension is kept as
        // it is.
        size.height = static_cast<int>(naturalWidth > 0 ? naturalHeight * *width / naturalWidth : naturalHeight);
    } else if (height) {
        size.height = *height;
        size.width = static_cast<int>(naturalHeight > 0 ? naturalWidth * *height / naturalHeight : naturalWidth);
    } else {
        size.width = static_cast<int>(naturalWidth);
        size.height = static_cast<int>(naturalHeight);
    }
    size.width = std::clamp(size.width, 0, kMaxLength);
    size.height = std::clamp(size.height, 0, kMaxLength);
    index = static_cast<std::int32_t>(images_.size());
    images_.push_back(size);
    return size;
}

void PageBuilder::CollectMaps()
{
    std::vector<std::int32_t> mapOfNode;
    for (std::size_t i = 0; i < document_.nodes.size(); ++i) {
        const Node& node = document_.nodes[i];
        const auto index = static_cast<std::int32_t>(i);
        if (node.tag == Tag::Map) {
            // The node-to-map table is created at the first MAP, and the emptiness test skips
            // areas met before it. Nodes are in page order, so every enclosing MAP is registered
            // before its areas.
            if (mapOfNode.empty())
                mapOfNode.assign(document_.nodes.size(), kNone);
            mapOfNode[i] = static_cast<std::int32_t>(page_.maps.size());
            ImageMap& map = page_.maps.emplace_back();
            if (const std::string* name = document_.Find(index, Attr::Name))
                map.name = *name;
        } else if (node.tag == Tag::Area && !mapOfNode.empty()) {
            // The nearest enclosing MAP receives the area, however deeply the area is nested.
            std::int32_t ancestor = node.parent;
            while (ancestor != kNoNode && document_.nodes[static_cast<std::size_t>(ancestor)].tag != Tag::Map)
                ancestor = document_.nodes[static_cast<std::size_t>(ancestor)].parent;
            if (ancestor == kNoNode)
                continue; // an area outside any map belongs to no image
            const std::string* shape = document_.Find(index, Attr::Shape);
            MapArea area;
            // A missing or empty shape counts as a rectangle; a rectangle without readable
            // coordinates is dropped.
            if (!shape || shape->empty() || AsciiEqualIgnoringCase(*shape, "rect") ||
                AsciiEqualIgnoringCase(*shape, "rectangle")) {
                const std::string* coords = document_.Find(index, Attr::Coords);
                const auto rect = coords ? ParseRectCoords(*coords) : std::nullopt;
                if (!rect)
                    continue;
                area.x1 = (*rect)[0];
                area.y1 = (*rect)[1];
                area.x2 = (*rect)[2];
                area.y2 = (*rect)[3];
            } else if (AsciiEqualIgnoringCase(*shape, "default")) {
                area.x1 = 0;
                area.y1 = 0;
                area.x2 = kMaxLength;
                area.y2 = kMaxLength;
            } else {
                continue; // circles and polygons are not used by the program's pages
            }
            if (const std::string* href = document_.Find(index, Attr::Href))
                area.href = *href;
            page_.maps[static_cast<std::size_t>(mapOfNode[static_cast<std::size_t>(ancestor)])].areas.push_back(
                std::move(area));
        }
    }
}

std::int32_t PageBuilder::MapFor(std::int32_t imageNode) const
{
    // Without usemap the image has no map. A leading '#' is removed, names compare ignoring ASCII
    // case, and the first map with that name wins.
    const std::string* useMap = document_.Find(imageNode, Attr::UseMap);
    if (!useMap)
        return kNone;
    std::string_view name = *useMap;
    if (!name.empty() && name.front() == '#')
        name.remove_prefix(1);
    for (std::size_t i = 0; i < page_.maps.size(); ++i) {
        const std::string& mapName = page_.maps[i].name;
        if (AsciiEqualIgnoringCase(mapName, name))
            return static_cast<std::int32_t>(i);
    }
    return kNone;
}

Style PageBuilder::ChildStyle(std::int32_t node, const Style& style)
{
    // The child inherits everything and overrides only what the element sets; values that do not
    // parse leave the inherited value.
    Style child = style;
    switch (document_.nodes[static_cast<std::size_t>(node)].tag) {
    case Tag::B:
        child.bold = true;
        break;
    case Tag::Font:
        if (const std::string* size = document_.Find(node, Attr::Size))
            if (const auto level = ParseFontSizeLevel(*size))
                child.level = *level;
        if (const std::string* color = document_.Find(node, Attr::Color))
            if (const auto rgb = ParseColor(*color))
                child.color = *rgb;
        if (const std::string* face = document_.Find(node, Attr::Face); face && !face->empty())
            child.family = face;
        break;
    case Tag::A:
        // Link colour and underline apply whenever href is present, even when it is empty; Walk
        // gives a link index only to a non-empty href.
        if (document_.Find(node, Attr::Href)) {
            child.color = params_.linkColor;
            child.underline = true;
        }
        break;
    default:
        break;
    }
    return child;
}

// ---- block flow --------------------------------------------------------------------------------

void PageBuilder::LayoutChildren(std::int32_t node, const Style& style, Flow& flow)
{
    // Walk queues the inline content of the whole subtree, and lines are laid out only afterwards,
    // in this block's alignment.
    Walk(node, style, flow);
    FlushLines(flow, style.align);
}

void PageBuilder::Walk(std::int32_t node, const Style& style, Flow& flow)
{
    for (std::int32_t child = document_.nodes[static_cast<std::size_t>(node)].firstChild; child != kNoNode;
         child = document_.nodes[static_cast<std::size_t>(child)].nextSibling) {
        const Node& element = document_.nodes[static_cast<std::size_t>(child)];
        switch (element.tag) {
        case Tag::Text:
            AddText(element.text, style);
            break;
        case Tag::A: {
            // A named anchor is queued at the current text position, so it lands on the line where
            // the following content starts and records that line's top.
            if (const std::string* name = document_.Find(child, Attr::Name); name && !name->empty()) {
                Piece& anchor = pieces_.emplace_back();
                anchor.kind = Piece::Kind::Anchor;
                anchor.anchor = name;
                anchor.textBegin = static_cast<std::uint32_t>(text_.size());
            }
            Style linked = ChildStyle(child, style);
            if (const std::string* href = document_.Find(child, Attr::Href); href && !href->empty()) {
                // Each linked A gets its own link index, even when two links share a target; the
                // text and images inside carry it through Style.
                linked.link = static_cast<std::int32_t>(page_.links.size());
                page_.links.push_back(*href);
            }
            Walk(child, linked, flow);
            break;
        }
        case Tag::B:
        case Tag::Font:
            Walk(child, ChildStyle(child, style), flow);
            break;
        case Tag::Map:
        case Tag::Tr:
        case Tag::Td:
            Walk(child, style, flow);
            break;
        case Tag::Img: {
            const ImageSize size = SizeOfImage(child);
            Piece& image = pieces_.emplace_back();
            image.kind = Piece::Kind::Image;
            image.textBegin = static_cast<std::uint32_t>(text_.size());
            image.width = size.width;
            image.height = size.height;
            image.image = size.image;
            image.map = MapFor(child);
            image.link = style.link;
            // An image counts as content, so a blank after it becomes a space.
            afterContent_ = true;
            break;
        }
        case Tag::Br: {
            Piece& lineBreak = pieces_.emplace_back();
            lineBreak.kind = Piece::Kind::Break;
            lineBreak.textBegin = static_cast<std::uint32_t>(text_.size());
            // The break records the font in force, so a line holding only the break still gets
            // that font's height.
            lineBreak.font = FontFor(style);
            // Blanks right after a break do not open the new line.
            afterContent_ = false;
            break;
        }
        case Tag::Center: {
            // Inline content before the block is laid out first, in the enclosing alignment; the
            // block's own children are then flushed centered.
            FlushLines(flow, style.align);
            Style centered = style;
            centered.align = HAlign::Center;
            LayoutChildren(child, centered, flow);
            break;
        }
        case Tag::Table:
            // LayoutTable places the table below all content queued before it.
            FlushLines(flow, style.align);
            LayoutTable(child, style, flow);
            break;
        // Area nodes add nothing to the flow; CollectMaps reads them.
        case Tag::Area:
        case Tag::Root:
            break;
        }
    }
}

void PageBuilder::AddText(const std::string& text, const Style& style)
{
    // One font serves the whole text node, since its style is the same throughout.
    const std::int32_t font = FontFor(style);
    SplitWords(
        text,
        [&](std::string_view word) {
            Piece& piece = pieces_.emplace_back();
            piece.kind = Piece::Kind::Word;
            // textBegin indexes text_, which holds the characters of every queued word and space
            // in order, so EmitLine can cut a run of neighbours out as one substring.
            piece.textBegin = static_cast<std::uint32_t>(text_.size());
            piece.textLength = static_cast<std::uint32_t>(word.size());
            piece.width = TextWidth(font, word);
            piece.font = font;
            piece.color = style.color;
            piece.link = style.link;
            text_.append(word);
            afterContent_ = true;
        },
        [&] {
            // Blanks collapse into one space, and none opens a line (anchors do not count).
            if (!afterContent_)
                return;
            Piece& piece = pieces_.emplace_back();
            piece.kind = Piece::Kind::Space;
            piece.textBegin = static_cast<std::uint32_t>(text_.size());
            piece.textLength = 1;
            piece.width = fonts_[static_cast<std::size_t>(font)].spaceWidth;
            piece.font = font;
            piece.color = style.color;
            piece.link = style.link;
            text_ += ' ';
            afterContent_ = false;
        });
}

void PageBuilder::FlushLines(Flow& flow, HAlign align)
{
    const std::size_t count = pieces_.size();
    std::size_t i = 0;
    while (i < count) {
        line_.clear();
        std::int64_t lineWidth = 0;
        bool hasContent = false;
        std::size_t pendingSpace = count; // none
        const Piece* lineBreak = nullptr;
        while (i < count) {
            const Piece& piece = pieces_[i];
            if (piece.kind == Piece::Kind::Break) {
                lineBreak = &piece;
                ++i;
                break;
            }
            if (piece.kind == Piece::Kind::Space) {
                // A space is remembered only after content, so spaces at the start of a line are
                // dropped. A space still pending when a break or the end of the queue comes is
                // never placed.
                if (hasContent)
                    pendingSpace = i;
                ++i;
                continue;
            }
            // The next unit that may not be broken: an image, or words up to the next blank with the
            // anchors among and before them (an anchor goes to the line of the text it names).
            std::size_t end = i + 1;
            std::int64_t unitWidth = piece.width;
            if (piece.kind != Piece::Kind::Image) {
                while (end < count && (pieces_[end].kind == Piece::Kind::Word || pieces_[end].kind == Piece::Kind::Anchor)) {
                    unitWidth += pieces_[end].width;
                    ++end;
                }
            }
            const std::int64_t spaceWidth = pendingSpace < count ? pieces_[pendingSpace].width : 0;
            if (hasContent && lineWidth + spaceWidth + unitWidth > flow.width)
                break; // the unit opens the next line; the space between is dropped
            if (pendingSpace < count) {
                line_.push_back(pendingSpace);
                lineWidth += spaceWidth;
                pendingSpace = count;
            }
            for (std::size_t k = i; k < end; ++k)
                line_.push_back(k);
            lineWidth += unitWidth;
            hasContent = true;
            i = end;
        }
        // A line may be empty, as for the second of two breaks in a row; EmitLine then gives it
        // the break font's height.
        EmitLine(line_, lineWidth, lineBreak, flow, align);
    }
    // The queue and the text buffer empty together, and a block boundary counts as the start of a
    // line for blanks.
    pieces_.clear();
    text_.clear();
    afterContent_ = false;
}

void PageBuilder::EmitLine(const std::vector<std::size_t>& line, std::int64_t lineWidth, const Piece* lineBreak,
                          Flow& flow, HAlign align)
{
    // Line height is the tallest ascent plus the tallest descent among its fonts and images, and
    // an image adds only to the ascent. Anchors add nothing, so a line holding only anchors and no
    // break takes no height.
    int ascent = 0;
    int descent = 0;
    bool sized = false;
    for (const std::size_t index : line) {
        const Piece& piece = pieces_[index];
        if (piece.kind == Piece::Kind::Word || piece.kind == Piece::Kind::Space) {
            const FontRef& font = fonts_[static_cast<std::size_t>(piece.font)];
            ascent = std::max(ascent, font.ascent);
            descent = std::max(descent, font.descent);
            sized = true;
        } else if (piece.kind == Piece::Kind::Image) {
            ascent = std::max(ascent, piece.height); // images stand on the baseline
            sized = true;
        }
    }
    if (!sized && lineBreak) {
        const FontRef& font = fonts_[static_cast<std::size_t>(lineBreak->font)];
        ascent = font.ascent;
        descent = font.descent;
    }

    // Alignment uses the width summed in FlushLines; x and baseline stay 64-bit until they are
    // clamped into a Rect.
    std::int64_t x = flow.x + AlignOffset(align, flow.width - lineWidth);
    const std::int64_t baseline = flow.y + ascent;
    std::size_t k = 0;
    while (k < line.size()) {
        const Piece& piece = pieces_[line[k]];
        if (piece.kind == Piece::Kind::Anchor) {
            // An anchor records the top of its line.
            page_.anchors.push_back(Anchor{*piece.anchor, ClampCoordinate(flow.y)});
            ++k;
            continue;
        }
        if (piece.kind == Piece::Kind::Image) {
            ImageItem& image = page_.images.emplace_back();
            image.rect = Rect{ClampCoordinate(x), ClampCoordinate(baseline - piece.height), piece.width, piece.height};
            image.image = piece.image;
            image.map = piece.map;
            image.link = piece.link;
            x += piece.width;
            TrackRight(x);
            ++k;
            continue;
        }
        // Words and spaces of one look that follow each other make one run of text.
        std::int64_t width = piece.width;
        const std::uint32_t begin = piece.textBegin;
        std::uint32_t end = begin + piece.textLength;
        ++k;
        // Neighbouring words and spaces merge only while font, colour and link match and their
        // text is contiguous in text_.
        while (k < line.size()) {
            const Piece& next = pieces_[line[k]];
            if ((next.kind != Piece::Kind::Word && next.kind != Piece::Kind::Space) || next.font != piece.font ||
                next.color != piece.color || next.link != piece.link || next.textBegin != end)
                break;
            width += next.width;
            end += next.textLength;
            ++k;
        }
        const FontRef& font = fonts_[static_cast<std::size_t>(piece.font)];
        TextItem& text = page_.texts.emplace_back();
        text.rect = Rect{ClampCoordinate(x), ClampCoordinate(baseline - font.ascent), ClampCoordinate(width),
                         font.ascent + font.descent};
        text.baseline = ClampCoordinate(baseline);
        text.font = font.id;
        text.color = piece.color;
        text.link = piece.link;
        text.text.assign(text_, begin, end - begin);
        x += width;
        TrackRight(x);
    }
    // The next line starts below this line's descent, with y capped at kMaxCoordinate.
    flow.y = std::min(flow.y + ascent + descent, kMaxCoordinate);
}

// right_ tracks the farthest painted x, capped like coordinates, for the page width that Build
// computes.
void PageBuilder::TrackRight(std::int64_t right) { right_ = std::max(right_, std::min(right, kMaxCoordinate)); }

// ---- measuring ---------------------------------------------------------------------------------

void PageBuilder::Measurer::Word(std::int64_t width)
{
    // Measurer keeps, in 64 bits, the widest unbreakable unit (min_) and the widest unwrapped line
    // (max_). A word joins the current line, after any pending space, and the current unit, since
    // consecutive words without a blank between them cannot break.
    line_ += pendingSpace_ + width;
    pendingSpace_ = 0;
    unit_ += width;
    lineHasContent_ = true;
}

void PageBuilder::Measurer::Space(std::int64_t width)
{
    // A blank ends the unit; only the first blank after content counts, and a line's leading
    // blanks do not count at all.
    EndUnit();
    if (lineHasContent_ && pendingSpace_ == 0)
        pendingSpace_ = width;
}

void PageBuilder::Measurer::Atomic(std::int64_t width)
{
    // An image is a unit of its own: it closes the preceding word run and never joins the next
    // one.
    EndUnit();
    min_ = std::max(min_, width);
    line_ += pendingSpace_ + width;
    pendingSpace_ = 0;
    lineHasContent_ = true;
}

void PageBuilder::Measurer::Break()
{
    EndUnit();
    EndLine();
}

void PageBuilder::Measurer::Block(const WidthRange& range)
{
    // A nested block sits on lines of its own, so it ends the current line and merges in its own
    // range.
    EndUnit();
    EndLine();
    min_ = std::max(min_, range.min);
    max_ = std::max(max_, range.max);
}

WidthRange PageBuilder::Measurer::Finish()
{
    // Example: 'ab cd' with word widths 10 and 15 and a space of 4 gives min 15 and max 10 + 4 +
    // 15 = 29.
    EndUnit();
    EndLine();
    return WidthRange{std::min(min_, kMaxCoordinate), std::min(max_, kMaxCoordinate)};
}

void PageBuilder::Measurer::EndUnit()
{
    min_ = std::max(min_, unit_);
    unit_ = 0;
}

void PageBuilder::Measurer::EndLine()
{
    max_ = std::max(max_, line_);
    line_ = 0;
    pendingSpace_ = 0;
    lineHasContent_ = false;
}

WidthRange PageBuilder::MeasureChildren(std::int32_t node, const Style& style)
{
    Measurer measurer;
    MeasureWalk(node, style, measurer);
    return measurer.Finish();
}

void PageBuilder::MeasureWalk(std::int32_t node, const Style& style, Measurer& measurer)
{
    for (std::int32_t child = document_.nodes[static_cast<std::size_t>(node)].firstChild; child != kNoNode;
         child = document_.nodes[static_cast<std::size_t>(child)].nextSibling) {
        const Node& element = document_.nodes[static_cast<std::size_t>(child)];
        switch (element.tag) {
        case Tag::Text: {
            // The font lookup and width clamping are the same as in AddText, so both passes agree
            // on each word's width.
            const std::int32_t font = FontFor(style);
            const int space = fonts_[static_cast<std::size_t>(font)].spaceWidth;
            SplitWords(
                element.text, [&](std::string_view word) { measurer.Word(TextWidth(font, word)); },
                [&] { measurer.Space(space); });
            break;
        }
        case Tag::A:
        case Tag::B:
        case Tag::Font:
            MeasureWalk(child, ChildStyle(child, style), measurer);
            break;
        case Tag::Map:
        case Tag::Tr:
        case Tag::Td:
            MeasureWalk(child, style, measurer);
            break;
        case Tag::Img:
            // SizeOfImage caches by node, so the width measured here is the one that is later laid
            // out.
            measurer.Atomic(SizeOfImage(child).width);
            break;
        case Tag::Br:
            measurer.Break();
            break;
        case Tag::Center:
            // Centered content is measured like any block, since alignment does not change its
            // widths.
            measurer.Block(MeasureChildren(child, style));
            break;
        case Tag::Table:
            measurer.Block(TableWidths(child, style));
            break;
        case Tag::Area:
        case Tag::Root:
            break;
        }
    }
}

} // namespace huebox::html
