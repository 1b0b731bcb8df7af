// A page that differs from the one before only in one word is the tree before with the word
// changed: exactly the tree parsing it gives, or nothing when that cannot be told without parsing.
#include "platform/html/Parser.h"
#include "platform/html/WordChange.h"
#include "tests/unit/html/TestPages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace huebox::html {
namespace {

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

TEST(WordChange, EverySamplePageFromAnotherIsTheTreeParsingGives)
{
    static const char* kSteps[] = {"FF", "CC", "99", "66", "33", "00"};
    std::string before = Joined(testing::SamplePageLines("#FF9966"));
    Document parsed = ParseHtml(before);
    for (int k = 0; k < 216; ++k) {
        const std::string code = std::string("#") + kSteps[k / 36] + kSteps[(k / 6) % 6] + kSteps[k % 6];
        SCOPED_TRACE(code);
        const std::string after = Joined(testing::SamplePageLines(code));
        const std::optional<Document> changed = ChangeWord(parsed, before, after);
        ASSERT_TRUE(changed.has_value());
        EXPECT_EQ(Describe(*changed), Describe(ParseHtml(after)));
        parsed = *changed;
        before = after;
    }
}

TEST(WordChange, AnythingButOneWordChangedInValuesAndTextsIsLeftToTheParser)
{
    struct Case {
        const char* what;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"a tag name", "<B>x</B> B", "<I>x</I> I"},
        {"an attribute name", "<TD WIDTH=4>WIDTH</TD>", "<TD HEIGHT=4>HEIGHT</TD>"},
        {"an attribute the parser drops", "<TD ID=ab>ab</TD>", "<TD ID=cd>cd</TD>"},
        {"behind a character reference", "<B>&#35;FF</B> #FF", "<B>&#35;FF</B> #CC"},
        {"two different words", "<FONT COLOR=red>blue</FONT>", "<FONT COLOR=green>black</FONT>"},
        {"a word and its markup", "<B>ab</B>", "<I>cd</I>"},
        {"an entity's name", "<B>&nbsp;nbsp</B>", "<B>&nbsp;xxxx</B>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<Document> changed = ChangeWord(ParseHtml(c.before), c.before, c.after);
        if (changed)
            EXPECT_EQ(Describe(*changed), Describe(ParseHtml(c.after))) << "a tree, then the right one";
        else
            SUCCEED();
    }
    // The same page again is the same tree; a word changed in a value and a text is changed in both.
    const std::string page = "<TABLE><TR><TD BGCOLOR=\"#FF9966\">#FF9966</TD></TR></TABLE>";
    const std::optional<Document> same = ChangeWord(ParseHtml(page), page, page);
    ASSERT_TRUE(same.has_value());
    EXPECT_EQ(Describe(*same), Describe(ParseHtml(page)));
    const std::string other = "<TABLE><TR><TD BGCOLOR=\"#000000\">#000000</TD></TR></TABLE>";
    const std::optional<Document> changed = ChangeWord(ParseHtml(page), page, other);
    ASSERT_TRUE(changed.has_value());
    EXPECT_EQ(Describe(*changed), Describe(ParseHtml(other)));
    EXPECT_FALSE(ChangeWord(ParseHtml("<B>a</B>"), "<B>a</B>", "<B>a</B><I>").has_value());
}

} // namespace
} // namespace huebox::html
