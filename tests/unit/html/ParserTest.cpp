/*
 * Checks that ParseHtml repairs tag soup into the tree a browser would build, comparing Describe's
 * one-line rendering of the document against an expected string. Each TreeCase pairs a source with
 * its expected tree, and the cases run as a parameterised suite whose test names are the
 * descriptions with every character other than a letter or a digit turned into '_'. The plain
 * tests check the flat node array itself: nodes kept in page order with parent links, attribute
 * lookup by node index, a nesting cap that still keeps deep text, and empty or blank input.
 */
#include "platform/html/Parser.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace huebox::html {
namespace {

// In the expected tree, a tag is followed by its attributes in brackets and its children in
// parentheses, and text appears quoted.
struct TreeCase {
    const char* name;
    std::string source;
    std::string tree;
};

// gtest prints a failing parameter through this overload, so a failure shows its case's name
// instead of a byte dump of the struct.
void PrintTo(const TreeCase& c, std::ostream* os) { *os << c.name; }

class ParserTree : public ::testing::TestWithParam<TreeCase> {};

TEST_P(ParserTree, BuildsTheTreeABrowserWould)
{
    EXPECT_EQ(Describe(ParseHtml(GetParam().source)), GetParam().tree) << GetParam().source;
}

// Expected trees keep tag names upper-case and attribute names lower-case, whatever case the
// source uses.
const TreeCase kTreeCases[] = {
    {"tags and attribute names in any case", "<tAbLe BORDER=0 CellSpacing=2><Tr><tD bgColor=red>x</TD></tr></TABLE>",
     "TABLE[border=0 cellspacing=2](TR(TD[bgcolor=red](\"x\")))"},
    {"quoted and unquoted values", "<FONT SIZE=2 COLOR='#ff0000' FACE=\"Times New Roman\">x</FONT>",
     "FONT[size=2 color=#ff0000 face=Times New Roman](\"x\")"},
    {"a value may hold the other quote and blanks around =", "<A HREF = \"it's\" NAME='say \"hi\"'>x</A>",
     "A[href=it's name=say \"hi\"](\"x\")"},
    {"unknown attributes are dropped, the first of two counts", "<A CLASS=c HREF=1 href=2 onclick=x>y</A>",
     "A[href=1](\"y\")"},
    {"entities in text", "a&nbsp;b &amp; &lt;&gt;&quot;&apos; &#65;&#x42;&#X43; &NBSP;&nbsp",
     "\"a\u00A0b & <>\"' ABC \u00A0\u00A0\""},
    {"entities in attribute values", "<A HREF=\"a&amp;b&#35;\">x</A>", "A[href=a&b#](\"x\")"},
    {"unknown references stay as written", "&bogus; &; &# &#xZ; AT&T", "\"&bogus; &; &# &#xZ; AT&T\""},
    {"numeric references out of range become U+FFFD, 128-159 are Windows-1252",
     "&#0;&#xD800;&#1114112;&#99999999999;&#150;", "\"\uFFFD\uFFFD\uFFFD\uFFFD\u2013\""},
    {"unknown tags are dropped and their text kept", "<P>one <I>two</I></P><BODY><HTML>three",
     "\"one twothree\""},
    {"comments, doctype and processing instructions vanish",
     "<!DOCTYPE html>a<!-- <B>b</B> -->c<?xml x?>d<!--unclosed <B>", "\"acd\""},
    {"a lone < is text", "a < b <3 <> x", "\"a < b <3 <> x\""},
    {"</ without a name opens a comment up to the next >", "a</>b</ x>c", "\"abc\""},
    {"a tag cut off at the end is dropped", "a<B CLASS=\"x", "\"a\""},
    {"a cell closes the open cell", "<TABLE><TR><TD>a<TD>b</TABLE>", "TABLE(TR(TD(\"a\") TD(\"b\")))"},
    {"a row closes the open cell and row", "<TABLE><TR><TD>a<TR><TD>b</TABLE>",
     "TABLE(TR(TD(\"a\")) TR(TD(\"b\")))"},
    {"the end of a table closes what is open inside it", "<TABLE><TD><B><FONT SIZE=1>a</TABLE>c",
     "TABLE(TR(TD(B(FONT[size=1](\"a\"))))) \"c\""},
    {"a cell without a row gets one; blanks between cells vanish",
     "<TABLE Height=\"10\">\n<TD bgcolor=\"#ff0000\">\n<A HREF=\"#ff0000\">&nbsp;</A>\n</TD>\n<TD>y</TD>\n</TR>\n</TABLE>",
     "TABLE[height=10](TR(TD[bgcolor=#ff0000](\"\n\" A[href=#ff0000](\"\u00A0\") \"\n\") TD(\"y\")))"},
    {"stray end tags are ignored", "</B></TD></TR></TABLE></CENTER>a</A>", "\"a\""},
    {"cells and rows outside a table are ignored", "a<TD>b<TR>c</TD>", "\"abc\""},
    {"an end tag in a cell does not close what is outside the table", "<B><TABLE><TD>x</B>y</TABLE>z</B>w",
     "B(TABLE(TR(TD(\"xy\"))) \"z\") \"w\""},
    {"nested tables", "<TABLE><TD><TABLE><TD>in</TABLE>out<TD>next</TABLE>",
     "TABLE(TR(TD(TABLE(TR(TD(\"in\"))) \"out\") TD(\"next\")))"},
    {"content between rows gets a cell of its own", "<TABLE>text<TR><TD>a</TABLE>",
     "TABLE(TR(TD(\"text\")) TR(TD(\"a\")))"},
    {"maps and areas may stand between rows", "<TABLE><MAP NAME=m><AREA COORDS=\"1,2,3,4\"></MAP><TD>a</TABLE>",
     "TABLE(MAP[name=m](AREA[coords=1,2,3,4]) TR(TD(\"a\")))"},
    {"a link ends the open link", "<A HREF=1>x<A HREF=2>y</A>", "A[href=1](\"x\") A[href=2](\"y\")"},
    {"void elements take no content and ignore end tags", "<IMG SRC=a.gif>x</IMG><BR/>y</BR>",
     "IMG[src=a.gif] \"x\" BR \"y\""},
    {"self-closing slashes are ignored", "<B/>x</B>", "B(\"x\")"},
    {"bytes that are not UTF-8 are read as Latin-1; UTF-8 stays",
     "caf\xE9 caf\xC3\xA9 \xC0\xAF \xED\xA0\x80", "\"caf\u00E9 caf\u00E9 \u00C0\u00AF \u00ED\u00A0\u0080\""},
    {"zero bytes are dropped", std::string("a\0b", 3), "\"ab\""},
};

// gtest accepts only letters, digits and underscores in parameter names, so every other character
// of the description becomes '_'.
std::string CaseName(const ::testing::TestParamInfo<TreeCase>& info)
{
    std::string name;
    for (const char* c = info.param.name; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ParserTree, ::testing::ValuesIn(kTreeCases), CaseName);

TEST(Parser, KeepsNodesInPageOrder)
{
    // The final MAP is never closed but still gets its AREA; with the root at index 0, node 6 is
    // that third AREA.
    const Document document = ParseHtml("<MAP NAME=a><AREA HREF=1><AREA HREF=2></MAP><IMG><MAP NAME=b><AREA HREF=3>");
    std::string order;
    for (const Node& node : document.nodes)
        order += std::string(TagName(node.tag)) + " ";
    EXPECT_EQ(order, "ROOT MAP AREA AREA IMG MAP AREA ");
    EXPECT_EQ(*document.Find(6, Attr::Href), "3");
    // Find yields a pointer to the value when the node has the attribute and nullptr when it does
    // not.
    EXPECT_EQ(document.Find(6, Attr::Name), nullptr);
}

TEST(Parser, CapsNestingButKeepsTheText)
{
    std::string source;
    // 1000 repeats would nest 3000 elements; the test requires only that the depth stays within
    // kMaxNesting and that the text survives.
    for (int i = 0; i < 1000; ++i)
        source += "<B><TABLE><TD>";
    source += "deep";
    const Document document = ParseHtml(source);
    std::size_t maxDepth = 0;
    for (std::size_t i = 0; i < document.nodes.size(); ++i) {
        std::size_t depth = 0;
        // Counts each node's ancestors by following parent links until kNoNode.
        for (std::int32_t p = document.nodes[i].parent; p != kNoNode; p = document.nodes[static_cast<std::size_t>(p)].parent)
            ++depth;
        maxDepth = std::max(maxDepth, depth);
    }
    EXPECT_LE(maxDepth, kMaxNesting);
    EXPECT_NE(Describe(document).find("\"deep\""), std::string::npos);
}

TEST(Parser, EmptyAndBlankInputGiveAnEmptyOrBlankPage)
{
    // A document of nothing or only dropped tags describes as empty, but blanks alone are kept as
    // text.
    EXPECT_EQ(Describe(ParseHtml("")), "");
    EXPECT_EQ(Describe(ParseHtml("<HTML></HTML>")), "");
    EXPECT_EQ(Describe(ParseHtml(" \n ")), "\" \n \"");
}

} // namespace
} // namespace huebox::html
