/*
 * Gives a parsed HTML document attribute lookup and a compact text form of its node tree. Nodes
 * point to their first child and their next sibling by index, and kNoNode ends each chain. Each
 * node's attributes are one contiguous run, starting at firstAttribute, in the shared attribute
 * array. Describe walks the tree recursively from node 0.
 */
#include "platform/html/Document.h"

namespace huebox::html {

// Returns the first attribute of that name in the node's run, or null when there is none. The node
// index is not checked, so it must be valid.
const std::string* Document::Find(std::int32_t node, Attr name) const
{
    const Node& n = nodes[static_cast<std::size_t>(node)];
    for (std::uint32_t i = 0; i < n.attributeCount; ++i) {
        const Attribute& attribute = attributes[n.firstAttribute + i];
        if (attribute.name == name)
            return &attribute.value;
    }
    return nullptr;
}

std::string_view TagName(Tag tag)
{
    switch (tag) {
    case Tag::Root: return "ROOT";
    case Tag::Text: return "TEXT";
    case Tag::Center: return "CENTER";
    case Tag::Table: return "TABLE";
    case Tag::Tr: return "TR";
    case Tag::Td: return "TD";
    case Tag::A: return "A";
    case Tag::Img: return "IMG";
    case Tag::Map: return "MAP";
    case Tag::Area: return "AREA";
    case Tag::B: return "B";
    case Tag::Font: return "FONT";
    case Tag::Br: return "BR";
    }
    // Reached only for a value that matches none of the listed tags; AttrName does the same for
    // attributes.
    return "?";
}

std::string_view AttrName(Attr name)
{
    switch (name) {
    case Attr::Width: return "width";
    case Attr::Height: return "height";
    case Attr::Border: return "border";
    case Attr::CellSpacing: return "cellspacing";
    case Attr::CellPadding: return "cellpadding";
    case Attr::Align: return "align";
    case Attr::VAlign: return "valign";
    case Attr::BgColor: return "bgcolor";
    case Attr::Href: return "href";
    case Attr::Name: return "name";
    case Attr::Src: return "src";
    case Attr::UseMap: return "usemap";
    case Attr::Shape: return "shape";
    case Attr::Coords: return "coords";
    case Attr::Size: return "size";
    case Attr::Color: return "color";
    case Attr::Face: return "face";
    }
    return "?";
}

namespace {

// Text is written in quotes, and an element as TAG[name=value ...](children ...) with blanks
// between the items. The root writes only its children, with no brackets. For example, a TD with
// width 5 that holds the text hi gives TD[width=5]("hi").
void DescribeNode(const Document& document, std::int32_t index, std::string& out)
{
    const Node& node = document.nodes[static_cast<std::size_t>(index)];
    if (node.tag == Tag::Text) {
        out += '"';
        out += node.text;
        out += '"';
        return;
    }
    if (node.tag != Tag::Root) {
        out += TagName(node.tag);
        if (node.attributeCount > 0) {
            out += '[';
            for (std::uint32_t i = 0; i < node.attributeCount; ++i) {
                const Attribute& attribute = document.attributes[node.firstAttribute + i];
                if (i > 0)
                    out += ' ';
                out += AttrName(attribute.name);
                out += '=';
                out += attribute.value;
            }
            out += ']';
        }
    }
    if (node.firstChild == kNoNode)
        return;
    if (node.tag != Tag::Root)
        out += '(';
    // Follows the sibling chain from the first child until it reaches kNoNode.
    for (std::int32_t child = node.firstChild; child != kNoNode;
         child = document.nodes[static_cast<std::size_t>(child)].nextSibling) {
        if (child != node.firstChild)
            out += ' ';
        DescribeNode(document, child, out);
    }
    if (node.tag != Tag::Root)
        out += ')';
}

} // namespace

std::string Describe(const Document& document)
{
    std::string out;
    // An empty document gives an empty string, because node 0 is not read.
    if (!document.nodes.empty())
        DescribeNode(document, 0, out);
    return out;
}

} // namespace huebox::html
