// The pass phrase test: what unlocks the entry panel, and what typing around a match does.
#include "BrandingFixture.h"

#include "BrandFrm/PassPhrase.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Panel.h"
#include "platform/core/Ascii.h"

#include <QTest>

using namespace huebox;

TEST(PassPhrase, OnlyAsciiLettersAreUpperCased)
{
    // Only a to z change. The neighbours of the letter ranges, @ and [ around A to Z and ` and {
    // around a to z, stay as they are.
    EXPECT_EQ(AsciiUpperCase("azAZ09 ~`{}@[_"), "AZAZ09 ~`{}@[_");
    // Bytes outside ASCII stay as they are, whatever the locale would make of them.
    EXPECT_EQ(AsciiUpperCase("\xC3\xA9\xC3\x9F\xE0\xFF"), "\xC3\xA9\xC3\x9F\xE0\xFF");
    // The zero byte is kept and does not end the string, so the length stays 3.
    EXPECT_EQ(AsciiUpperCase(std::string("a\0b", 3)), std::string("A\0B", 3));
}

TEST(PassPhrase, WholeStringComparedWithoutLetterCase)
{
    const std::string phrase(BrandingPassPhrase());
    // The cases below take the last character and all but the last, which needs at least one
    // character.
    ASSERT_FALSE(phrase.empty());
    std::string lower = phrase;
    // Lower-cased by hand, ASCII letters only, so this check does not rest on AsciiUpperCase.
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    struct Case {
        std::string typed;
        bool matches;
    };
    // The whole string must match once letter case is set aside. A blank before or after, one
    // character fewer or more, and a trailing zero byte all fail, so the comparison counts length
    // and trims nothing.
    const Case cases[] = {
        {phrase, true},
        {lower, true},
        {AsciiUpperCase(phrase), true},
        {phrase + " ", false},
        {" " + phrase, false},
        {phrase.substr(0, phrase.size() - 1), false},
        {phrase + phrase.back(), false},
        {"", false},
        {phrase + std::string(1, '\0'), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsPassPhrase(c.typed), c.matches) << '"' << c.typed << '"';
}

TEST(PassPhrase, BlanksBetweenTheWordsCount)
{
    const std::string phrase(BrandingPassPhrase());
    const auto blank = phrase.find(' ');
    // Skipped rather than passed when there is no blank to double or remove.
    if (blank == std::string::npos)
        GTEST_SKIP() << "this build's pass phrase is one word";
    std::string doubled = phrase;
    doubled.insert(blank, " ");
    std::string joined = phrase;
    joined.erase(blank, 1);
    EXPECT_FALSE(IsPassPhrase(doubled));
    EXPECT_FALSE(IsPassPhrase(joined));
}

TEST_F(BrandingTest, TypedPassPhraseInAnyLetterCaseShowsTheEntryPanel)
{
    OpenMainWindow();
    OpenDialog();
    struct Case {
        QString typed;
        bool shown;
    };
    // TypePassword empties the edit before each case, so the panel's state reflects that case's
    // text alone.
    const Case cases[] = {
        {PassPhrase(), true},
        {PassPhrase().toLower(), true},
        {PassPhrase().toUpper(), true},
        {PassPhrase() + " ", false},
        {" " + PassPhrase(), false},
        {PassPhrase().chopped(1), false},
    };
    for (const Case& c : cases) {
        TypePassword(c.typed);
        EXPECT_EQ(!dialog->pnlEntry->isHidden(), c.shown) << '"' << c.typed.toStdString() << '"';
    }
}

TEST_F(BrandingTest, AnotherKeystrokeHidesThePanelAndTheEntriesSurvive)
{
    OpenMainWindow();
    OpenDialog();
    EXPECT_TRUE(dialog->pnlEntry->isHidden());
    Unlock();
    ASSERT_FALSE(dialog->pnlEntry->isHidden());
    Type(dialog->edcaption, "Sold by Acme");
    dialog->edURL->selectAll();
    Type(dialog->edURL, "https://acme.example/");

    // The panel follows each change of the edit. One more key hides it, and Backspace restores the
    // match and shows it again, while the texts in the hidden edits stay untouched.
    Type(dialog->edPassword, "x");
    EXPECT_TRUE(dialog->pnlEntry->isHidden());
    QTest::keyClick(dialog->edPassword, Qt::Key_Backspace);
    EXPECT_FALSE(dialog->pnlEntry->isHidden());
    EXPECT_EQ(dialog->edcaption->Text(), "Sold by Acme");
    EXPECT_EQ(dialog->edURL->Text(), "https://acme.example/");

    // A change the program makes itself is tested as well.
    dialog->edPassword->SetText("");
    EXPECT_TRUE(dialog->pnlEntry->isHidden());
    dialog->edPassword->SetText(PassPhrase().toUpper().toStdString());
    EXPECT_FALSE(dialog->pnlEntry->isHidden());
}
