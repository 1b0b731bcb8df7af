/*
 * Turns HTML source into a Document: a flat node array linked by parent, first child, last child
 * and next-sibling indices, plus one shared attribute array. The Tokenizer scans for markup and
 * hands text runs and known tags to the TreeBuilder, while unknown tags, comments and declarations
 * are consumed and vanish. The TreeBuilder keeps a stack of open nodes with the root at its
 * bottom, and it collects decoded text until the next tag or the end turns it into a Text node. It
 * repairs table structure as it goes and stops nesting at kMaxNesting.
 */
#include "platform/html/Parser.h"

#include "platform/core/Ascii.h"
#include "platform/html/Entities.h"
#include "platform/html/Values.h"

#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace huebox::html {
namespace {

// Known tag names, matched ignoring ASCII case and grouped by length; any other name yields
// nullopt, and the tokenizer then consumes that tag without telling the builder.
std::optional<Tag> LookupTag(std::string_view name)
{
    switch (name.size()) {
    case 1:
        if (AsciiEqualIgnoringCase(name, "a"))
            return Tag::A;
        if (AsciiEqualIgnoringCase(name, "b"))
            return Tag::B;
        break;
    case 2:
        if (AsciiEqualIgnoringCase(name, "td"))
            return Tag::Td;
        if (AsciiEqualIgnoringCase(name, "tr"))
            return Tag::Tr;
        if (AsciiEqualIgnoringCase(name, "br"))
            return Tag::Br;
        break;
    case 3:
        if (AsciiEqualIgnoringCase(name, "img"))
            return Tag::Img;
        if (AsciiEqualIgnoringCase(name, "map"))
            return Tag::Map;
        break;
    case 4:
        if (AsciiEqualIgnoringCase(name, "area"))
            return Tag::Area;
        if (AsciiEqualIgnoringCase(name, "font"))
            return Tag::Font;
        break;
    case 5:
        if (AsciiEqualIgnoringCase(name, "table"))
            return Tag::Table;
        break;
    case 6:
        if (AsciiEqualIgnoringCase(name, "center"))
            return Tag::Center;
        break;
    default:
        break;
    }
    return std::nullopt;
}

std::optional<Attr> LookupAttr(std::string_view name)
{
    // By length first: most attribute names of a page are rejected or found in one comparison.
    switch (name.size()) {
    case 3:
        if (AsciiEqualIgnoringCase(name, "src"))
            return Attr::Src;
        break;
    case 4:
        if (AsciiEqualIgnoringCase(name, "href"))
            return Attr::Href;
        if (AsciiEqualIgnoringCase(name, "name"))
            return Attr::Name;
        if (AsciiEqualIgnoringCase(name, "size"))
            return Attr::Size;
        if (AsciiEqualIgnoringCase(name, "face"))
            return Attr::Face;
        break;
    case 5:
        if (AsciiEqualIgnoringCase(name, "width"))
            return Attr::Width;
        if (AsciiEqualIgnoringCase(name, "align"))
            return Attr::Align;
        if (AsciiEqualIgnoringCase(name, "shape"))
            return Attr::Shape;
        if (AsciiEqualIgnoringCase(name, "color"))
            return Attr::Color;
        break;
    case 6:
        if (AsciiEqualIgnoringCase(name, "height"))
            return Attr::Height;
        if (AsciiEqualIgnoringCase(name, "border"))
            return Attr::Border;
        if (AsciiEqualIgnoringCase(name, "valign"))
            return Attr::VAlign;
        if (AsciiEqualIgnoringCase(name, "usemap"))
            return Attr::UseMap;
        if (AsciiEqualIgnoringCase(name, "coords"))
            return Attr::Coords;
        break;
    case 7:
        if (AsciiEqualIgnoringCase(name, "bgcolor"))
            return Attr::BgColor;
        break;
    case 11:
        if (AsciiEqualIgnoringCase(name, "cellspacing"))
            return Attr::CellSpacing;
        if (AsciiEqualIgnoringCase(name, "cellpadding"))
            return Attr::CellPadding;
        break;
    default:
        break;
    }
    return std::nullopt;
}

// Void elements are appended but never pushed, and their end tags are ignored.
bool IsVoid(Tag tag) { return tag == Tag::Img || tag == Tag::Area || tag == Tag::Br; }

class TreeBuilder {
public:
    // The estimate of one node per 24 source bytes only spares reallocations. Node 0 is the root
    // and no resize cuts below index 1, so stack_ is never empty and Top() is always valid.
    explicit TreeBuilder(std::size_t sourceSize)
    {
        document_.nodes.reserve(sourceSize / 24 + 4);
        document_.nodes.emplace_back(); // the root
        stack_.reserve(kMaxNesting);
        stack_.push_back(0);
    }

    // Comments and unknown tags do not emit pending text, so the text on both sides of them joins
    // into one run.
    void AddText(std::string_view raw) { AppendDecoded(pendingText_, raw); }

    void StartTag(Tag tag, std::vector<Attribute>& attributes)
    {
        EmitText();
        switch (tag) {
        // A cell needs an open table, or the tag is dropped. A row directly above the table is
        // reused, and cutting the stack back to it closes the previous cell with anything still
        // open inside it; with no row, one is made.
        case Tag::Td: {
            const std::size_t table = FindOpenTable();
            if (table == kNotFound)
                return;
            if (table + 1 < stack_.size() && TagAt(table + 1) == Tag::Tr) {
                stack_.resize(table + 2);
            } else {
                stack_.resize(table + 1);
                if (!Push(Append(Tag::Tr)))
                    return;
            }
            break;
        }
        // A new row closes everything above the innermost table, including an open row and cell;
        // outside any table the tag is dropped.
        case Tag::Tr: {
            const std::size_t table = FindOpenTable();
            if (table == kNotFound)
                return;
            stack_.resize(table + 1);
            break;
        }
        case Tag::A: {
            // Links do not nest: a new one ends the open one.
            const std::size_t open = FindInScope(Tag::A);
            if (open != kNotFound)
                stack_.resize(open);
            // Like other visible content, a link met directly in a table or row first gets a cell
            // of its own.
            EnsureCell();
            break;
        }
        case Tag::Map:
        case Tag::Area:
            break; // invisible: may stand anywhere, even between rows
        default:
            EnsureCell();
            break;
        }
        // At the depth limit a non-void start tag is dropped with its attributes, and what follows
        // goes into the current top; past this check the Push below cannot fail.
        if (!IsVoid(tag) && stack_.size() >= kMaxNesting)
            return;
        const std::int32_t node = Append(tag);
        AttachAttributes(node, attributes);
        if (!IsVoid(tag))
            Push(node);
    }

    // An end tag closes its element with everything opened after it, but only within the nearest
    // cell or table; with no match in scope it does nothing.
    void EndTag(Tag tag)
    {
        EmitText();
        if (IsVoid(tag))
            return;
        const std::size_t open = FindInScope(tag);
        if (open != kNotFound)
            stack_.resize(open);
    }

    // Call once, after the tokenizer has run: the last pending text is flushed and the document is
    // moved out.
    Document Finish()
    {
        EmitText();
        return std::move(document_);
    }

private:
    static constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

    Tag TagAt(std::size_t stackIndex) const { return document_.nodes[static_cast<std::size_t>(stack_[stackIndex])].tag; }
    Tag Top() const { return TagAt(stack_.size() - 1); }

    // Index in stack_ of the innermost open TABLE, or kNotFound; the root at index 0 is never
    // examined.
    std::size_t FindOpenTable() const
    {
        for (std::size_t i = stack_.size(); i-- > 1;)
            if (TagAt(i) == Tag::Table)
                return i;
        return kNotFound;
    }

    // The open element of this tag that an end tag (or a new link) would close. Cells and tables
    // fence off what is outside them: "</B>" in a cell does not close a B around the table.
    std::size_t FindInScope(Tag tag) const
    {
        for (std::size_t i = stack_.size(); i-- > 1;) {
            const Tag open = TagAt(i);
            if (open == tag)
                return i;
            if (open == Tag::Table)
                return kNotFound;
            // A cell fences everything but row and table end tags. Example: with root, TABLE, TR,
            // TD, B on the stack, "</TR>" skips B and TD and returns 2, and the cut leaves root
            // and TABLE.
            if (open == Tag::Td && tag != Tag::Tr && tag != Tag::Table)
                return kNotFound;
        }
        return kNotFound;
    }

    // The parent is looked up only after emplace_back, since growing nodes may move every element
    // and leave an earlier reference dangling.
    std::int32_t Append(Tag tag)
    {
        const auto index = static_cast<std::int32_t>(document_.nodes.size());
        const std::int32_t parent = stack_.back();
        Node& node = document_.nodes.emplace_back();
        node.tag = tag;
        node.parent = parent;
        Node& parentNode = document_.nodes[static_cast<std::size_t>(parent)];
        if (parentNode.lastChild == kNoNode)
            parentNode.firstChild = index;
        else
            document_.nodes[static_cast<std::size_t>(parentNode.lastChild)].nextSibling = index;
        parentNode.lastChild = index;
        return index;
    }

    // At the depth limit the node stays appended but is not opened, so later content goes to its
    // parent instead.
    bool Push(std::int32_t node)
    {
        if (stack_.size() >= kMaxNesting)
            return false;
        stack_.push_back(node);
        return true;
    }

    // The attributes are moved to the end of the shared array and the node records their range;
    // the tokenizer clears the emptied vector before the next tag.
    void AttachAttributes(std::int32_t index, std::vector<Attribute>& attributes)
    {
        Node& node = document_.nodes[static_cast<std::size_t>(index)];
        node.firstAttribute = static_cast<std::uint32_t>(document_.attributes.size());
        node.attributeCount = static_cast<std::uint32_t>(attributes.size());
        for (Attribute& attribute : attributes)
            document_.attributes.push_back(std::move(attribute));
    }

    // Content met between rows or cells of a table gets a cell of its own, so nothing is lost.
    void EnsureCell()
    {
        // A TABLE on top first gets a row, then a row on top gets a cell; a push that fails at the
        // depth limit stops there, so the content lands in the last node that could be opened.
        if (Top() == Tag::Table && !Push(Append(Tag::Tr)))
            return;
        if (Top() == Tag::Tr)
            Push(Append(Tag::Td));
    }

    void EmitText()
    {
        if (pendingText_.empty())
            return;
        // Whitespace between table parts is dropped; anything else there is first wrapped in a
        // fresh cell.
        if (Top() == Tag::Table || Top() == Tag::Tr) {
            bool blank = true;
            for (const char c : pendingText_)
                blank = blank && IsBlank(c);
            if (blank) {
                pendingText_.clear();
                return;
            }
            EnsureCell();
        }
        const Node& parent = document_.nodes[static_cast<std::size_t>(stack_.back())];
        // Text split only by an end tag with no effect joins the previous Text child: "a</U>b"
        // with no U open gives one node "ab".
        if (parent.lastChild != kNoNode && document_.nodes[static_cast<std::size_t>(parent.lastChild)].tag == Tag::Text) {
            document_.nodes[static_cast<std::size_t>(parent.lastChild)].text += pendingText_;
        } else {
            const std::int32_t node = Append(Tag::Text);
            document_.nodes[static_cast<std::size_t>(node)].text = pendingText_;
        }
        pendingText_.clear();
    }

    Document document_;
    std::vector<std::int32_t> stack_;
    std::string pendingText_;
};

class Tokenizer {
public:
    Tokenizer(std::string_view source, TreeBuilder& builder) : source_(source), builder_(builder) {}

    void Run()
    {
        std::size_t textStart = 0;
        std::size_t i = 0;
        const std::size_t n = source_.size();
        while (i < n) {
            // A '<' that begins no markup leaves textStart where it was, so it stays inside the
            // same text run.
            const void* found = std::memchr(source_.data() + i, '<', n - i);
            if (!found)
                break;
            i = static_cast<std::size_t>(static_cast<const char*>(found) - source_.data());
            const std::size_t next = Markup(i, textStart);
            if (next == i) {
                ++i; // a "<" that starts no markup is text
                continue;
            }
            i = next;
            textStart = next;
        }
        // When a cut-off tag has consumed the rest, textStart equals n and nothing more is added.
        if (textStart < n)
            builder_.AddText(source_.substr(textStart));
    }

private:
    // Reading past the end yields '\0', which is neither a letter nor markup punctuation, so the
    // lookahead needs no bounds checks.
    char At(std::size_t i) const { return i < source_.size() ? source_[i] : '\0'; }

    // Markup at source_[i] == '<'. Returns the position after it, or i when it is plain text.
    std::size_t Markup(std::size_t i, std::size_t textStart)
    {
        const char c1 = At(i + 1);
        std::size_t end;
        if (IsAsciiLetter(c1)) {
            FlushText(textStart, i);
            return ReadTag(i + 1, false);
        }
        if (c1 == '/' && IsAsciiLetter(At(i + 2))) {
            FlushText(textStart, i);
            return ReadTag(i + 2, true);
        }
        // A comment runs to the first "-->" searched from i + 4, so "<!-->" does not close itself;
        // an unclosed comment swallows the rest of the page.
        if (source_.compare(i, 4, "<!--") == 0) {
            const std::size_t close = source_.find("-->", i + 4);
            end = close == std::string_view::npos ? source_.size() : close + 3;
        } else if (c1 == '!' || c1 == '?' || c1 == '/') {
            const std::size_t close = source_.find('>', i + 2);
            end = close == std::string_view::npos ? source_.size() : close + 1;
        } else {
            return i;
        }
        FlushText(textStart, i);
        return end;
    }

    void FlushText(std::size_t start, std::size_t end)
    {
        if (end > start)
            builder_.AddText(source_.substr(start, end - start));
    }

    // A tag whose name starts at source_[i]. A tag cut off by the end of the page is dropped.
    std::size_t ReadTag(std::size_t i, bool endTag)
    {
        const std::size_t n = source_.size();
        std::size_t j = i;
        while (j < n && !IsBlank(source_[j]) && source_[j] != '/' && source_[j] != '>')
            ++j;
        const auto tag = LookupTag(source_.substr(i, j - i));
        attributes_.clear();
        while (true) {
            // Blanks and '/' between attributes are skipped, so "<BR/>" and "<IMG SRC=x />" read
            // as plain tags.
            while (j < n && (IsBlank(source_[j]) || source_[j] == '/'))
                ++j;
            if (j >= n)
                return n;
            if (source_[j] == '>')
                break;
            // The first character always goes into the name, even a stray '=', so every pass
            // advances.
            const std::size_t nameStart = j++;
            while (j < n && !IsBlank(source_[j]) && source_[j] != '/' && source_[j] != '>' && source_[j] != '=')
                ++j;
            const std::string_view name = source_.substr(nameStart, j - nameStart);
            while (j < n && IsBlank(source_[j]))
                ++j;
            std::string_view value;
            if (j < n && source_[j] == '=') {
                ++j;
                while (j < n && IsBlank(source_[j]))
                    ++j;
                if (j < n && (source_[j] == '"' || source_[j] == '\'')) {
                    const std::size_t close = source_.find(source_[j], j + 1);
                    // An unclosed quote drops the tag and ends the scan, like a tag cut off by the
                    // end.
                    if (close == std::string_view::npos)
                        return n;
                    value = source_.substr(j + 1, close - j - 1);
                    j = close + 1;
                } else {
                    // An unquoted value stops only at a blank or '>', so it may hold '/' as in
                    // SRC=pics/a.gif.
                    const std::size_t valueStart = j;
                    while (j < n && !IsBlank(source_[j]) && source_[j] != '>')
                        ++j;
                    value = source_.substr(valueStart, j - valueStart);
                }
            }
            // Attributes of end tags and unknown tags are read only to be skipped.
            if (tag && !endTag)
                AddAttribute(name, value);
        }
        ++j; // past '>'
        // An unknown tag never reaches the builder, so it neither emits pending text nor changes
        // the tree.
        if (tag) {
            if (endTag)
                builder_.EndTag(*tag);
            else
                builder_.StartTag(*tag, attributes_);
        }
        return j;
    }

    // Unknown attribute names are dropped, and each kept value is decoded for entities before it
    // is stored.
    void AddAttribute(std::string_view name, std::string_view value)
    {
        const auto attr = LookupAttr(name);
        if (!attr)
            return;
        for (const Attribute& existing : attributes_)
            if (existing.name == *attr)
                return; // the first one counts
        Attribute& attribute = attributes_.emplace_back();
        attribute.name = *attr;
        AppendDecoded(attribute.value, value);
    }

    std::string_view source_;
    TreeBuilder& builder_;
    std::vector<Attribute> attributes_;
};

} // namespace

// Tokenizing and tree building happen in one pass: the tokenizer drives the builder directly, and
// Finish then adds the last text.
Document ParseHtml(std::string_view source)
{
    TreeBuilder builder(source.size());
    Tokenizer(source, builder).Run();
    return builder.Finish();
}

} // namespace huebox::html
