#pragma once
// The element tree of a page. Only the elements and attributes the viewer understands are kept;
// the parser drops every other tag (its text stays) and every other attribute.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace huebox::html {

enum class Tag : std::uint8_t { Root, Text, Center, Table, Tr, Td, A, Img, Map, Area, B, Font, Br };

enum class Attr : std::uint8_t {
    Width,
    Height,
    Border,
    CellSpacing,
    CellPadding,
    Align,
    VAlign,
    BgColor,
    Href,
    Name,
    Src,
    UseMap,
    Shape,
    Coords,
    Size,
    Color,
    Face,
};

struct Attribute {
    Attr name;
    std::string value; // entities decoded, UTF-8
};

inline constexpr std::int32_t kNoNode = -1;

struct Node {
    Tag tag = Tag::Root;
    std::int32_t parent = kNoNode;
    std::int32_t firstChild = kNoNode;
    std::int32_t lastChild = kNoNode;
    std::int32_t nextSibling = kNoNode;
    std::uint32_t firstAttribute = 0;
    std::uint32_t attributeCount = 0;
    std::string text; // Text nodes: entities decoded, UTF-8, blanks as written
};

class Document {
public:
    // nodes[0] is the root; nodes are stored in page order (an element before its content).
    std::vector<Node> nodes;
    std::vector<Attribute> attributes;

    const Node& Root() const { return nodes.front(); }
    // The value of an attribute of a node, or nullptr when the page does not give it.
    const std::string* Find(std::int32_t node, Attr name) const;
};

std::string_view TagName(Tag tag);
std::string_view AttrName(Attr name);
// A compact text form of the tree for tests and diagnostics:
// TABLE[border=0](TR(TD("a")))
std::string Describe(const Document& document);

} // namespace huebox::html
