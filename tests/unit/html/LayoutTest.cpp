/*
 * Checks the layout engine by parsing HTML, laying it out against a fake host, and asserting the
 * exact rectangles, colours, fonts, links and anchors on the resulting page, plus what the hit
 * test reports at chosen pixels. The Layout fixture holds the parsed document, the parameters and
 * the host as members, so a test may change params or host first and then call Lay. FontOf then
 * resolves a text item's font index into the list of fonts recorded by the host. SamplePage,
 * RecentRow and PalettePage adjust params in SetUp, and PalettePage also registers its image and
 * lays out its page before each test. Pixel expectations follow the fake host's metrics that the
 * tests' comments spell out, such as 8 pixels a character in the 16-pixel default font.
 */
#include "platform/html/HitTest.h"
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

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};

class Layout : public ::testing::Test {
protected:
    // Parses again on every call and replaces the document member, so a test that changes params
    // or host can lay the page out a second time, as MissingImageKeepsItsPlaceAndItsMap does.
    Page Lay(const std::string& source)
    {
        document = ParseHtml(source);
        return LayoutPage(document, params, host);
    }
    // Joins the helper's line list with testing::JoinLines, so multi-line test pages take the same
    // path as a single string.
    Page Lay(const std::vector<std::string>& lines) { return Lay(testing::JoinLines(lines)); }

    // A TextItem's font is an index into the fonts the host has been asked for; at() throws
    // instead of reading past the list if the index is out of range, and a negative index cast to
    // size_t lands out of range too.
    const FontSpec& FontOf(const TextItem& text) const { return host.fonts.at(static_cast<std::size_t>(text.font)); }

    FakeHost host;
    // Set from DefaultParams when the fixture is constructed, before any SetUp runs, so derived
    // fixtures override only what differs from a 300-pixel viewer in 16-pixel Serif.
    LayoutParams params = DefaultParams();

    static LayoutParams DefaultParams()
    {
        LayoutParams params;
        params.width = 300;
        params.fontFamily = "Serif";
        params.fontPixels = 16;
        return params;
    }
    Document document;
};

// ---- the sample page: a 135 x 26 viewer without margins, 16-pixel default font -----------------

class SamplePage : public Layout {
protected:
    // Keeps the 16-pixel font and the zero margins; a text colour that no code uses lets tests
    // tell an inherited colour from the code's own.
    void SetUp() override
    {
        params.width = 135;
        params.fontFamily = "Times New Roman";
        params.textColor = Rgb{1, 2, 3};
    }
};

TEST_F(SamplePage, CodeCellGrowsToItsCodeAndColourCellKeepsItsWidth)
{
    // Fake metrics: the code is 7 bold 13-pixel characters of 7 pixels = 49, so its cell needs
    // 49 + 2 * 2 padding = 53 > 40, and the table 2 + 40 + 2 + 53 + 2 = 99 > 90. The row holds a
    // 16-pixel line (13 + 3) with 2 pixels of padding above and below.
    const Page page = Lay(testing::SamplePageLines("#FF9966"));
    ASSERT_EQ(page.fills.size(), 2u);
    EXPECT_EQ(page.fills[0].rect, (Rect{2, 2, 40, 20}));
    EXPECT_EQ(page.fills[0].color, (Rgb{0xFF, 0x99, 0x66}));
    EXPECT_EQ(page.fills[1].rect, (Rect{44, 2, 53, 20}));
    EXPECT_EQ(page.fills[1].color, kWhite);
    // Height 24 is the row's 20 plus 2 pixels of cell spacing above and 2 below.
    EXPECT_EQ(page.height, 24);

    ASSERT_EQ(page.texts.size(), 2u);
    const TextItem& space = page.texts[0];
    EXPECT_EQ(space.text, "\u00A0");
    // The no-break space sits at the cell's left 2 plus 2 padding, and it is one 8 x 16 character
    // of the default font.
    EXPECT_EQ(space.rect, (Rect{4, 4, 8, 16}));
    EXPECT_EQ(space.color, params.textColor);

    // The row's VALIGN=TOP holds for the code's cell too: the code sits at its padding.
    const TextItem& code = page.texts[1];
    EXPECT_EQ(code.text, "#FF9966");
    EXPECT_EQ(code.rect, (Rect{46, 4, 49, 13}));
    // The baseline is the cell's content top 4 plus an ascent of 11 for the 13-pixel font.
    EXPECT_EQ(code.baseline, 4 + 11);
    EXPECT_EQ(code.color, (Rgb{0xFF, 0x99, 0x66}));
    EXPECT_EQ(FontOf(code), (FontSpec{"Times New Roman", 13, true, false}));
    EXPECT_TRUE(page.links.empty());
}

TEST_F(SamplePage, ColourCodesInAnyCaseFillTheSameColour)
{
    // Hex codes with or without '#', in either case, and a colour name in either case must all
    // give the same red, while the text stays as written.
    for (const char* code : {"#ff0000", "#FF0000", "ff0000", "red", "RED"}) {
        const Page page = Lay(testing::SamplePageLines(code));
        ASSERT_EQ(page.fills.size(), 2u) << code;
        EXPECT_EQ(page.fills[0].color, (Rgb{255, 0, 0})) << code;
        // texts.back() is the code's text; texts[0] is the no-break space in the colour cell.
        EXPECT_EQ(page.texts.back().color, (Rgb{255, 0, 0})) << code;
        EXPECT_EQ(page.texts.back().text, code) << "the code is shown as given";
    }
}

TEST_F(SamplePage, WhiteCodeIsWhiteOnWhite)
{
    // No contrast adjustment is expected: white code text is drawn white on the white cell.
    const Page page = Lay(testing::SamplePageLines("#FFFFFF"));
    ASSERT_EQ(page.fills.size(), 2u);
    EXPECT_EQ(page.fills[0].color, kWhite);
    EXPECT_EQ(page.fills[1].color, kWhite);
    EXPECT_EQ(page.texts.back().color, kWhite);
}

TEST_F(SamplePage, EmptyCodeLeavesTheColourCellUnfilledAndTheTableAtItsWidth)
{
    // Both cells are only as wide as their WIDTH; the 4 pixels up to the table's 90 are shared out.
    const Page page = Lay(testing::SamplePageLines(""));
    ASSERT_EQ(page.fills.size(), 1u) << "an empty colour is ignored: the viewer's background shows";
    // The table's 2 + 40 + 2 + 40 + 2 = 86 leaves 4 spare, so each cell gets 2 and is 42 wide; the
    // white cell therefore starts at 2 + 42 + 2 = 46.
    EXPECT_EQ(page.fills[0].rect, (Rect{46, 2, 42, 20}));
    EXPECT_EQ(page.fills[0].color, kWhite);
    ASSERT_EQ(page.texts.size(), 1u) << "only the no-break space; the right cell holds no text";
    // The no-break space stays at 2 + 2 padding even though its cell has grown.
    EXPECT_EQ(page.texts[0].rect.x, 4);
}

TEST_F(SamplePage, UnreadableColourIsIgnored)
{
    // "#12345G" has one digit that is not hex, so the whole code is rejected for the fill and for
    // FONT, not partly read.
    const Page page = Lay(testing::SamplePageLines("#12345G"));
    ASSERT_EQ(page.fills.size(), 1u);
    EXPECT_EQ(page.fills[0].color, kWhite);
    EXPECT_EQ(page.texts.back().color, params.textColor) << "FONT keeps the colour it inherits";
}

// ---- the recent row: 170 x 14, no margins, 16-pixel default font -----------------------------

class RecentRow : public Layout {
protected:
    void SetUp() override
    {
        // Width 170 fits the twelve 12-pixel swatches: 2 + 12 * 12 = 146.
        params.width = 170;
        params.fontFamily = "Courier New";
    }
};

TEST_F(RecentRow, TwelveSwatchesStandSideBySideInOneRow)
{
    // Default spacing 2 and padding 1 around one 8-pixel no-break space: cells 10 wide, 12 apart.
    const auto codes = testing::DefaultRecentCodes();
    const Page page = Lay(testing::RecentRowLines(codes));
    ASSERT_EQ(page.fills.size(), 12u);
    ASSERT_EQ(page.texts.size(), 12u);
    ASSERT_EQ(page.links.size(), 12u);
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        // Cell k starts after spacing 2 plus 12 per earlier cell, and its text starts 1 further in
        // for padding; for k = 3 the fill is at x 38 and the text at 39, and the fill's height 18
        // is the 16-pixel line plus 1 of padding above and below.
        EXPECT_EQ(page.fills[k].rect, (Rect{2 + 12 * k, 2, 10, 18}));
        EXPECT_EQ(page.texts[k].rect, (Rect{3 + 12 * k, 3, 8, 16}));
        // Each text's link is an index into page.links, whose entry is the code itself.
        EXPECT_EQ(page.links[static_cast<std::size_t>(page.texts[k].link)], codes[k]);
        EXPECT_TRUE(FontOf(page.texts[k]).underline);
        EXPECT_EQ(page.texts[k].color, params.linkColor);
    }
    EXPECT_EQ(page.fills[0].color, (Rgb{255, 0, 0}));
    EXPECT_EQ(page.fills[1].color, (Rgb{255, 0, 255}));
    EXPECT_EQ(page.fills[11].color, kBlack);
}

TEST_F(RecentRow, OnlyTheLinkTextIsAHotSpot)
{
    const auto codes = testing::DefaultRecentCodes();
    const Page page = Lay(testing::RecentRowLines(codes));
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        const int left = 3 + 12 * k; // the link text spans x = left .. left + 7, y = 3 .. 18
        EXPECT_EQ(HitTest(page, left, 3).target, codes[k]);
        // left + 7 and 18 are the last pixels of the 8 x 16 text box, so the box is taken to span
        // [x, x + width) and [y, y + height).
        EXPECT_EQ(HitTest(page, left + 7, 18).target, codes[k]);
        EXPECT_EQ(HitTest(page, left - 1, 10).target, "") << "padding of the cell";
        EXPECT_EQ(HitTest(page, left + 8, 10).target, "") << "padding of the cell";
        EXPECT_EQ(HitTest(page, left + 3, 2).target, "") << "above the text";
        EXPECT_EQ(HitTest(page, left + 3, 19).target, "") << "below the text";
        // left + 9 is 12k + 12, which lies between cell k's fill, ending at 12k + 11, and the next
        // fill, starting at 12k + 14.
        EXPECT_EQ(HitTest(page, left + 9, 10).target, "") << "spacing between cells";
    }
}

TEST_F(RecentRow, EntriesWithoutCodeHaveNeitherColourNorHotSpot)
{
    // Eleven of the twelve codes stay empty; their cells must still take up their places in the
    // row.
    std::vector<std::string> codes(12);
    codes[0] = "#336699";
    const Page page = Lay(testing::RecentRowLines(codes));
    ASSERT_EQ(page.fills.size(), 1u);
    EXPECT_EQ(page.fills[0].color, (Rgb{0x33, 0x66, 0x99}));
    EXPECT_EQ(HitTest(page, 3, 10).target, "#336699");
    for (int k = 1; k < 12; ++k) {
        EXPECT_EQ(page.texts[k].rect, (Rect{3 + 12 * k, 3, 8, 16})) << "the cells keep their places";
        EXPECT_EQ(HitTest(page, 3 + 12 * k, 10).target, "") << k;
        // overText stays true because the no-break space is still text; it just has no target.
        EXPECT_TRUE(HitTest(page, 3 + 12 * k, 10).overText);
    }
}

// ---- the palette page: 265 wide, margins 4 and 0, image map of 216 areas ----------------------

class PalettePage : public Layout {
protected:
    void SetUp() override
    {
        // 265 minus the 4-pixel margins on both sides leaves 257 for the content, which is what
        // kLeft centres the image in.
        params.width = 265;
        params.marginWidth = 4;
        params.marginHeight = 0;
        params.fontFamily = "Verdana";
        params.fontPixels = 11;
        params.baseFolder = "/data/Huebox/";
        // The host answers only for the full path, so the page's image source must be joined to
        // baseFolder to be found.
        host.AddImage("/data/Huebox/temp.gif", 194, 170);
        page = Lay(testing::PalettePageLines());
    }

    // The target at a pixel of the image.
    std::string At(int x, int y) const { return std::string(HitTest(page, kLeft + x, kTop + y).target); }

    // (257 - 194) / 2 = 31 centres the 194-wide image in the content width, and the margin adds 4.
    static constexpr int kLeft = 4 + (257 - 194) / 2; // 35
    static constexpr int kTop = 0;
    Page page;
};

TEST_F(PalettePage, ImageIsCentredAtTheTopAtItsNaturalSize)
{
    ASSERT_EQ(page.images.size(), 1u);
    EXPECT_EQ(page.images[0].rect, (Rect{kLeft, kTop, 194, 170}));
    EXPECT_NE(page.images[0].image, kNoImage);
    // The host must be asked for the image exactly once, and by its full path.
    EXPECT_EQ(host.imageRequests, std::vector<std::string>{"/data/Huebox/temp.gif"});
    EXPECT_TRUE(page.texts.empty()) << "the blanks between the tags show nothing";
    ASSERT_EQ(page.maps.size(), 1u);
    EXPECT_EQ(page.maps[0].areas.size(), 216u);
}

TEST_F(PalettePage, PointsNamedForTheEdges)
{
    // Points just inside and just outside area edges, on the lines between swatches, and around
    // the wide area at the bottom; an empty target means no hot spot.
    const struct {
        int x, y;
        const char* target;
    } cases[] = {
        {91, 163, "#000000"}, {150, 163, "#000000"}, {166, 163, "#000000"}, {167, 163, ""}, {180, 163, ""},
        {7, 120, "#33FFFF"},  {7, 121, ""},          {7, 122, "#339933"},   {13, 7, ""},    {2, 2, "#FFFFFF"},
        {12, 12, "#FFFFFF"},  {14, 2, "#FFFFCC"},    {0, 0, ""},            {1, 7, ""},     {193, 7, ""},
        {7, 169, ""},         {192, 7, "#FF9966"},          {190, 7, "#FF9966"},   {85, 163, ""},  {86, 158, "#000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(At(c.x, c.y), c.target) << c.x << "," << c.y;
}

TEST_F(PalettePage, EveryCellCentreAndCornerGivesItsCodeAndTheLinesBetweenGiveNone)
{
    for (int k = 0; k < 216; ++k) {
        const testing::AreaRect r = testing::PaletteArea(k);
        const std::string code = testing::PaletteCode(k);
        SCOPED_TRACE(code);
        // The centre and all four corners must hit, so area coordinates count as inclusive on
        // every side.
        EXPECT_EQ(At((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2), code);
        EXPECT_EQ(At(r.x1, r.y1), code);
        EXPECT_EQ(At(r.x2, r.y1), code);
        EXPECT_EQ(At(r.x1, r.y2), code);
        EXPECT_EQ(At(r.x2, r.y2), code);
        EXPECT_EQ(At(r.x1 - 1, r.y1 + 5), "") << "line left of the cell";
        EXPECT_EQ(At(r.x1 + 5, r.y1 - 1), "") << "line above the cell";
        EXPECT_EQ(At(r.x2 + 1, r.y1 + 5), "") << "line right of the cell";
        EXPECT_EQ(At(r.x1 + 5, r.y2 + 1), "") << "line below the cell";
    }
    // Columns x = 13, 25, ... 193 are expected to be the lines between swatches for the full
    // height; only the wide last area, x 86..166 and y 158..168, covers them.
    for (int y = 0; y < 170; ++y)
        for (int x = 13; x < 194; x += 12) {
            const bool insideWideLastArea = x >= 86 && x <= 166 && y >= 158 && y <= 168;
            ASSERT_EQ(At(x, y), insideWideLastArea ? "#000000" : "") << "column " << x << " at " << y;
        }
}

TEST_F(PalettePage, OutsideTheImageIsNoHotSpot)
{
    // kLeft + 194 and y 170 are the first pixels past the image's right and bottom edges.
    EXPECT_EQ(HitTest(page, kLeft - 1, 7).target, "");
    EXPECT_EQ(HitTest(page, kLeft + 194, 7).target, "");
    EXPECT_EQ(HitTest(page, kLeft + 7, 170).target, "");
    // overText is false over the image, which holds no text.
    EXPECT_FALSE(HitTest(page, kLeft + 7, 7).overText);
}

TEST_F(PalettePage, MissingImageKeepsItsPlaceAndItsMap)
{
    // Clearing the host's images makes the load fail on the second layout; the rect and the map
    // lookup must not depend on the loaded image.
    host.images.clear();
    page = Lay(testing::PalettePageLines());
    ASSERT_EQ(page.images.size(), 1u);
    EXPECT_EQ(page.images[0].image, kNoImage);
    EXPECT_EQ(page.images[0].rect, (Rect{kLeft, kTop, 194, 170}));
    EXPECT_EQ(At(7, 120), "#33FFFF");
}

// ---- image maps ------------------------------------------------------------------------------

TEST_F(Layout, TheFirstAreaInPageOrderWins)
{
    host.AddImage("img.gif", 50, 50);
    // USEMAP=#M picks the earlier map named m, not the later one named M, and inside it the first
    // area that contains a point wins; point 15,15 lies in both first and second, and 45,45 lies
    // in second only.
    const Page page = Lay(
        "<IMG SRC=img.gif USEMAP=\"#M\"><MAP NAME=m>"
        "<AREA COORDS=\"10,10,20,20\" HREF=first><AREA SHAPE=rect COORDS=\"0,0,49,49\" HREF=second>"
        "<AREA SHAPE=circle COORDS=\"30,30,5\" HREF=circle><AREA SHAPE=RECT COORDS=\"30,30,35,35\" HREF=\"\">"
        "<AREA SHAPE=default HREF=rest></MAP>"
        "<MAP NAME=M><AREA COORDS=\"0,0,49,49\" HREF=shadowed></MAP>");
    ASSERT_EQ(page.images.size(), 1u);
    const Rect& r = page.images[0].rect;
    EXPECT_EQ(HitTest(page, r.x + 15, r.y + 15).target, "first") << "map names match without regard to case";
    EXPECT_EQ(HitTest(page, r.x + 5, r.y + 5).target, "second");
    EXPECT_EQ(HitTest(page, r.x + 45, r.y + 45).target, "second");
}

TEST_F(Layout, AreaWithoutTargetCoversWhatFollowsIt)
{
    host.AddImage("img.gif", 50, 50);
    // An AREA without HREF still claims its region, so 5,5 gives no target although the later area
    // covers it; 10,10 lies outside 0..9 and falls to x.
    const Page page = Lay("<IMG SRC=img.gif USEMAP=#m><MAP NAME=m><AREA COORDS=\"0,0,9,9\">"
                          "<AREA COORDS=\"0,0,49,49\" HREF=x></MAP>");
    const Rect& r = page.images[0].rect;
    EXPECT_EQ(HitTest(page, r.x + 5, r.y + 5).target, "");
    EXPECT_EQ(HitTest(page, r.x + 10, r.y + 10).target, "x");
}

TEST_F(Layout, ImageWithUnknownMapOrNoneIsNoHotSpotUnlessLinked)
{
    host.AddImage("img.gif", 20, 20);
    // USEMAP naming no map leaves the first image inert; the second image takes its target from
    // the enclosing A.
    const Page page = Lay("<IMG SRC=img.gif USEMAP=#none><A HREF=go><IMG SRC=img.gif></A>");
    ASSERT_EQ(page.images.size(), 2u);
    EXPECT_EQ(HitTest(page, page.images[0].rect.x + 5, 5).target, "");
    EXPECT_EQ(HitTest(page, page.images[1].rect.x + 5, 5).target, "go");
}

// ---- flow, text and links ------------------------------------------------------------------

TEST_F(Layout, TextBreaksAtBlanksButNeverAtNoBreakSpaces)
{
    // 8 pixels a character; 80 pixels hold ten.
    params.width = 80;
    // Runs of blanks and the newline collapse to one blank, and the no-break space joins ddd and
    // eee into one 7-character word; at ten characters a line, "aaa bbb ccc" (11) breaks before
    // ccc and "ddd eee fff" breaks before fff.
    const Page page = Lay("aaa bbb  ccc\n ddd&nbsp;eee fff");
    std::vector<std::string> runs;
    for (const TextItem& text : page.texts)
        runs.push_back(text.text + "@" + std::to_string(text.rect.x) + "," + std::to_string(text.rect.y));
    EXPECT_EQ(runs, (std::vector<std::string>{"aaa bbb@0,0", "ccc@0,16", "ddd\u00A0eee@0,32", "fff@0,48"}));
}

TEST_F(Layout, AWordWiderThanTheViewerStandsAloneAndOverflows)
{
    params.width = 20;
    // "verylongword" is 12 characters, 96 pixels, so it takes a line of its own at y 16 and widens
    // the page to 96 instead of being split.
    const Page page = Lay("a verylongword b");
    ASSERT_EQ(page.texts.size(), 3u);
    EXPECT_EQ(page.texts[1].rect, (Rect{0, 16, 96, 16}));
    EXPECT_EQ(page.width, 96);
}

TEST_F(Layout, CenterCentresLinesAndTables)
{
    // "abcd" is 32 pixels, centred in 300 at 134; the 100-wide table starts at 100, and its text
    // follows the default spacing 2 and padding 1; "left" follows </CENTER> and starts at 0 again.
    const Page page = Lay("<CENTER>abcd<TABLE WIDTH=100><TD>x</TABLE></CENTER>left");
    ASSERT_EQ(page.texts.size(), 3u);
    EXPECT_EQ(page.texts[0].rect.x, (300 - 32) / 2);
    EXPECT_EQ(page.texts[1].rect.x, (300 - 100) / 2 + 2 + 1) << "the cell's own text starts at its left";
    EXPECT_EQ(page.texts[2].rect.x, 0);
}

TEST_F(Layout, FontSizesAreRelativeToTheDefaultAndBoldAdds)
{
    params.fontPixels = 11;
    // With an 11-pixel default, SIZE=1 gives 7, SIZE=+1 gives 12, and SIZE=7 gives 33; SIZE=x and
    // COLOR="" are ignored, which keeps 11 pixels and the text colour.
    const Page page = Lay("<FONT SIZE=1>a</FONT><FONT SIZE=+1><B>b</B></FONT><FONT SIZE=7 FACE=Arial>c</FONT>"
                          "<FONT SIZE=x COLOR=\"\">d</FONT>");
    ASSERT_EQ(page.texts.size(), 4u);
    EXPECT_EQ(FontOf(page.texts[0]), (FontSpec{"Serif", 7, false, false}));
    EXPECT_EQ(FontOf(page.texts[1]), (FontSpec{"Serif", 12, true, false}));
    EXPECT_EQ(FontOf(page.texts[2]), (FontSpec{"Arial", 33, false, false}));
    EXPECT_EQ(FontOf(page.texts[3]), (FontSpec{"Serif", 11, false, false}));
    EXPECT_EQ(page.texts[3].color, params.textColor);
    // One line: the tallest font sets the baseline for all.
    EXPECT_EQ(page.texts[0].baseline, page.texts[2].baseline);
}

TEST_F(Layout, LinkTextIsTheHotSpotIncludingTheBlanksBetweenItsWords)
{
    // At 8 pixels a character, x 25 lies in "over", x 57 is the blank at index 7 inside the link,
    // x 17 is the blank at index 2 before it, and x 145 lies in "empty".
    const Page page = Lay("go <A HREF=\"#there\">over here</A> now <A HREF=\"\">empty</A>");
    EXPECT_EQ(HitTest(page, 3 * 8 + 1, 5).target, "#there");
    EXPECT_EQ(HitTest(page, 7 * 8 + 1, 5).target, "#there") << "the blank inside the link";
    EXPECT_EQ(HitTest(page, 2 * 8 + 1, 5).target, "") << "the blank before it";
    EXPECT_EQ(HitTest(page, 2 * 8 + 1, 5).overText, true);
    EXPECT_EQ(HitTest(page, 18 * 8 + 1, 5).target, "") << "an empty target is no hot spot";
    EXPECT_EQ(HitTest(page, 299, 5).overText, false);
}

TEST_F(Layout, AnchorsRecordWhereTheirLineStarts)
{
    params.width = 40;
    // A width of 40 holds five characters, so "one", "two" and "three" take lines at 0, 16 and 32,
    // and the table starts at 48 with its cell's content a further 2 spacing and 1 padding down.
    const Page page = Lay("one two <A NAME=Here>three</A><TABLE><TD><A NAME=cell>x</A></TABLE>");
    ASSERT_EQ(page.anchors.size(), 2u);
    EXPECT_EQ(page.anchors[0].name, "Here");
    EXPECT_EQ(page.anchors[0].y, 32) << "the line of \"three\", not the one before it";
    EXPECT_EQ(page.anchors[1].name, "cell");
    EXPECT_EQ(page.anchors[1].y, 48 + 2 + 1);
}

TEST_F(Layout, MarginsSurroundTheContent)
{
    params.marginWidth = 10;
    params.marginHeight = 7;
    // "abc" is 24 wide; margins are added on both sides of the width and the height.
    const Page page = Lay("abc");
    ASSERT_EQ(page.texts.size(), 1u);
    EXPECT_EQ(page.texts[0].rect, (Rect{10, 7, 24, 16}));
    EXPECT_EQ(page.height, 7 + 16 + 7);
    EXPECT_EQ(page.width, 10 + 24 + 10);
}

TEST_F(Layout, LineBreakTagsBreakLines)
{
    // Two BRs in a row leave one empty 16-pixel line between b and c.
    const Page page = Lay("a<BR>b<BR><BR>c");
    ASSERT_EQ(page.texts.size(), 3u);
    EXPECT_EQ(page.texts[1].rect.y, 16);
    EXPECT_EQ(page.texts[2].rect.y, 48) << "an empty line keeps the font's height";
}

// ---- tables --------------------------------------------------------------------------------

TEST_F(Layout, CellsGrowToTheirLongestWordAndNoFurther)
{
    // WIDTH=10 is less than "abcdefg" (56) needs; the other cell shares nothing it does not need.
    const Page page = Lay("<TABLE WIDTH=10 CELLSPACING=0 CELLPADDING=0><TR><TD WIDTH=10 bgcolor=red>abcdefg hi</TD>"
                          "<TD bgcolor=blue>x</TD></TABLE>");
    ASSERT_EQ(page.fills.size(), 2u);
    // Height 32: "abcdefg hi" wraps onto two 16-pixel lines in the 56-pixel cell, and the 8-pixel
    // cell for x shares the row's height.
    EXPECT_EQ(page.fills[0].rect, (Rect{0, 0, 56, 32}));
    EXPECT_EQ(page.fills[1].rect, (Rect{56, 0, 8, 32}));
}

TEST_F(Layout, AutoColumnsTakeWhatTheyCouldUseFirst)
{
    // Contents 48 and 88 wide unbroken, 24 and 24 at least; 100 pixels for both columns.
    const Page page = Lay("<TABLE WIDTH=100 CELLSPACING=0 CELLPADDING=0><TD bgcolor=red>aaa bb</TD>"
                          "<TD bgcolor=blue>aaa bbb ccc</TD></TABLE>");
    ASSERT_EQ(page.fills.size(), 2u);
    // 100 - 48 = 52 extra, shared in proportion to what each could still use: 24 and 64.
    EXPECT_EQ(page.fills[0].rect.width, 24 + 52 * 24 / 88);
    // The sum check does not depend on which column takes the rounding; 52 * 24 / 88 truncates to
    // 14, which gives 38 for the first column.
    EXPECT_EQ(page.fills[0].rect.width + page.fills[1].rect.width, 100);
}

TEST_F(Layout, TableWithoutWidthShrinksToItsContent)
{
    const Page page = Lay("<TABLE CELLSPACING=3 CELLPADDING=4 BORDER=1><TD>ab</TD><TD>c</TD></TABLE>");
    // border 1 + spacing 3 + (1 + 4 + 16 + 4 + 1) + 3 + (1 + 4 + 8 + 4 + 1) + 3 + border 1
    EXPECT_EQ(page.width, 1 + 3 + 26 + 3 + 18 + 3 + 1);
    // Besides the table's border there is at least one frame per cell, and the cells' 1-pixel
    // borders are counted in the widths above.
    ASSERT_GE(page.frames.size(), 3u);
    EXPECT_EQ(page.frames[0].rect, (Rect{0, 0, 55, 1 + 3 + 26 + 3 + 1})) << "the table's border";
    // The first text starts after the table border 1, spacing 3, cell border 1 and padding 4.
    EXPECT_EQ(page.texts[0].rect.x, 1 + 3 + 1 + 4);
}

TEST_F(Layout, TableHeightIsALeastHeightSharedByTheRows)
{
    const Page page = Lay("<TABLE HEIGHT=100 CELLSPACING=0 CELLPADDING=0><TR><TD bgcolor=red>a</TD></TR>"
                          "<TR><TD bgcolor=blue VALIGN=bottom>b</TD></TR></TABLE>");
    ASSERT_EQ(page.fills.size(), 2u);
    // Both rows need only 16, so HEIGHT=100 is split evenly, 50 to each.
    EXPECT_EQ(page.fills[0].rect, (Rect{0, 0, 8, 50}));
    EXPECT_EQ(page.fills[1].rect, (Rect{0, 50, 8, 50}));
    EXPECT_EQ(page.texts[0].rect.y, (50 - 16) / 2) << "cells are centred by default";
    // VALIGN=bottom puts b's 16-pixel line at the bottom of the second row: 100 - 16 = 84.
    EXPECT_EQ(page.texts[1].rect.y, 100 - 16);
}

TEST_F(Layout, RowsOfDifferentLengthShareColumns)
{
    const Page page = Lay("<TABLE CELLSPACING=0 CELLPADDING=0><TR><TD>aaaa</TD></TR><TR><TD>b</TD><TD>cc</TD></TR>"
                          "</TABLE>");
    ASSERT_EQ(page.texts.size(), 3u);
    // The single cell of the first row makes column one 32 wide, so in the second row b starts at
    // 0 and cc at 32.
    EXPECT_EQ(page.texts[1].rect.x, 0);
    EXPECT_EQ(page.texts[2].rect.x, 32);
}

TEST_F(Layout, NestedTablesMeasureTheirContent)
{
    const Page page = Lay("<TABLE CELLSPACING=0 CELLPADDING=0><TD><TABLE CELLSPACING=0 CELLPADDING=0>"
                          "<TD>inner text</TD></TABLE></TD><TD bgcolor=red>x</TD></TABLE>");
    ASSERT_EQ(page.fills.size(), 1u);
    // "inner text" is 10 characters, 80 pixels, on one line, so the red cell starts at 80.
    EXPECT_EQ(page.fills[0].rect.x, 80);
}

} // namespace
} // namespace huebox::html
