/*
 * Checks the HTML builders and the promotion choice without a window. BuildSamplePage and
 * BuildRecentRowPage replace the whole contents of the list they are given, as the lost leftover
 * line shows. An empty code gives an empty attribute, and every code goes through EscapeHtml in
 * both attributes and text. PromoEntryForSecond maps each second of a minute to one of four
 * entries, in the bands 0–15, 16–30, 31–45 and 46–59.
 */
#include "ColorPicker/Pages.h"
#include "ColorPicker/PromoLink.h"
#include "platform/core/StringList.h"

#include <gtest/gtest.h>

using namespace huebox;

TEST(pages, SamplePageLineByLine)
{
    TStringList lines;
    lines.Add("left over");
    BuildSamplePage(lines, "#ff0000");
    const std::vector<std::string> expected{
        "<HTML>",
        "<BODY>",
        "<TABLE WIDTH=\"90\" Height=\"20\" BORDER=\"0\" CELLSPACING=\"2\" CELLPADDING=\"2\">",
        "<TR ALIGN=\"LEFT\" VALIGN=\"TOP\">",
        "<TD WIDTH=\"40\" ALIGN=\"LEFT\" VALIGN=\"TOP\" bgcolor=\"#ff0000\">",
        "&nbsp;",
        "</TD>",
        "<TD WIDTH=\"40\" bgcolor=\"white\">",
        "<B><FONT SIZE=\"2\" COLOR=\"#ff0000\">#ff0000</FONT></B>",
        "</TD>",
        "</TR>",
        "</TABLE>",
        "</BODY>",
        "</HTML>"};
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()), expected);
    BuildSamplePage(lines, "");
    // The second build replaces the list again: still 14 lines, with the empty code leaving
    // bgcolor empty.
    EXPECT_EQ(lines.Count(), 14);
    EXPECT_EQ(lines[4], "<TD WIDTH=\"40\" ALIGN=\"LEFT\" VALIGN=\"TOP\" bgcolor=\"\">");
}

TEST(pages, RecentRowHasThreeLinesPerColourAndNoOpeningRow)
{
    TStringList colors;
    colors.Add("#ff00FF");
    colors.Add("");
    TStringList lines;
    BuildRecentRowPage(lines, colors);
    // Three lines of head, three per colour, then four lines of tail; the closing </TR> has no
    // opening <TR>.
    const std::vector<std::string> expected{
        "<HTML>", "<BODY>", "<TABLE Height=\"10\" BORDER=\"0\">",
        "<TD bgcolor=\"#ff00FF\">", "<A HREF=\"#ff00FF\">&nbsp;</A>", "</TD>",
        "<TD bgcolor=\"\">", "<A HREF=\"\">&nbsp;</A>", "</TD>",
        "</TR>", "</TABLE>", "</BODY>", "</HTML>"};
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()), expected);
    for (int i = 0; i < 10; ++i)
        colors.Add("#000000");
    BuildRecentRowPage(lines, colors);
    // With 12 colours: 3 + 12 × 3 + 4 = 43 lines.
    EXPECT_EQ(lines.Count(), 43);
}

// A code read from the recent file cannot add markup to a page.
TEST(pages, CodesAreEscapedInAttributesAndText)
{
    EXPECT_EQ(EscapeHtml("#FF9966"), "#FF9966");
    // All five characters " > < & ' are replaced, while a plain code passes through unchanged.
    EXPECT_EQ(EscapeHtml("\"><IMG SRC=x>&'"), "&quot;&gt;&lt;IMG SRC=x&gt;&amp;&#39;");
    TStringList lines;
    BuildSamplePage(lines, "\"><B>");
    EXPECT_EQ(lines[8], "<B><FONT SIZE=\"2\" COLOR=\"&quot;&gt;&lt;B&gt;\">&quot;&gt;&lt;B&gt;</FONT></B>");
}

TEST(promolink, SecondBandsOf16_15_15_14)
{
    const struct {
        int second;
        int entry;
    } cases[] = {{0, 0}, {15, 0}, {16, 1}, {30, 1}, {31, 2}, {45, 2}, {46, 3}, {59, 3}};
    // The entries for the first second of each band; identity is compared, so every second must
    // return the same entry object as its band.
    const TPromoEntry* entries[4] = {&PromoEntryForSecond(0), &PromoEntryForSecond(16), &PromoEntryForSecond(31),
                                     &PromoEntryForSecond(46)};
    for (const auto& c : cases)
        EXPECT_EQ(&PromoEntryForSecond(c.second), entries[c.entry]) << c.second;
    for (const TPromoEntry* entry : entries) {
        const std::string caption = entry->caption;
        EXPECT_EQ(caption.back(), ' ');
        EXPECT_EQ(std::string(entry->url).rfind("https://", 0), 0u);
    }
}
