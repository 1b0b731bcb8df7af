// The branding file as the main window reads it, at its creation and again on request.
#include "BrandingFixture.h"

#include "platform/controls/Label.h"
#include "platform/controls/URLLabel.h"
#include "platform/core/Files.h"
#include "texts/MakerTexts.h"

#include <QTest>

using namespace huebox;

namespace {

const std::string kDesignCaption = "For other fine software visit:";

// The bytes of a literal, zero bytes included.
template <std::size_t N>
std::string Bytes(const char (&text)[N])
{
    return std::string(text, N - 1);
}

struct ReadCase {
    const char* what;
    std::string bytes;
    bool applied;
    std::string caption; // when applied
    std::string link;
};

} // namespace

TEST_F(BrandingTest, BrandingFileIsAppliedOnlyWhenItHoldsTwoLines)
{
    const ReadCase cases[] = {
        {"two lines", "Sold by Acme\r\nhttps://acme.example/\r\n", true, "Sold by Acme", "https://acme.example/"},
        {"last line without ending", "Sold by Acme\r\nhttps://acme.example/", true, "Sold by Acme", "https://acme.example/"},
        {"line feeds alone", "Sold by Acme\nhttps://acme.example/\n", true, "Sold by Acme", "https://acme.example/"},
        {"carriage returns alone", "Sold by Acme\rhttps://acme.example/\r", true, "Sold by Acme", "https://acme.example/"},
        {"reading stops at a zero byte", Bytes("A\r\nhttps://a.example/\r\n\0third\r\n"), true, "A", "https://a.example/"},
        {"values kept exactly", " \t Acme  \r\n  https://a.example/ \r\n", true, " \t Acme  ", "  https://a.example/ "},
        {"first line empty", "\r\nhttps://acme.example/\r\n", true, "", "https://acme.example/"},
        {"three lines (an extra empty one)", "Sold by Acme\r\nhttps://acme.example/\r\n\r\n", false, "", ""},
        {"empty file", "", false, "", ""},
        {"one line", "Sold by Acme\r\n", false, "", ""},
        {"one line without ending", "Sold by Acme", false, "", ""},
        {"zero byte first", Bytes("\0A\r\nB\r\n"), false, "", ""},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(BrandingPath(), c.bytes);
        OpenMainWindow();
        EXPECT_EQ(mainWindow->BrandingFile, BrandingPath());
        if (c.applied) {
            EXPECT_EQ(mainWindow->lblSell->Caption(), c.caption);
            EXPECT_EQ(mainWindow->urllblLink->Caption(), c.link);
            EXPECT_EQ(mainWindow->urllblLink->URL(), c.link);
        } else {
            EXPECT_EQ(mainWindow->lblSell->Caption(), kDesignCaption);
            EXPECT_EQ(mainWindow->urllblLink->Caption(), maker::kHomePage);
            EXPECT_EQ(mainWindow->urllblLink->URL(), maker::kHomePage);
        }
        EXPECT_TRUE(errors.empty());
        CloseMainWindow();
    }
}

TEST_F(BrandingTest, WithoutAFileTheWindowKeepsItsPresentTexts)
{
    OpenMainWindow();
    EXPECT_EQ(mainWindow->BrandingFile, ExtractFilePath(ProgramFilePath()) + "ed~.dlx");
    EXPECT_EQ(mainWindow->lblSell->Caption(), kDesignCaption);

    WriteFile(BrandingPath(), "Sold by Acme\r\nhttps://acme.example/\r\n");
    mainWindow->LoadBranding();
    ASSERT_EQ(mainWindow->lblSell->Caption(), "Sold by Acme");
    // A file gone or ignored later leaves what was applied before.
    WriteFile(BrandingPath(), "only one line\r\n");
    mainWindow->LoadBranding();
    EXPECT_EQ(mainWindow->lblSell->Caption(), "Sold by Acme");
    std::remove(BrandingPath().c_str());
    mainWindow->BrandingFile = "elsewhere";
    mainWindow->LoadBranding();
    EXPECT_EQ(mainWindow->lblSell->Caption(), "Sold by Acme");
    EXPECT_EQ(mainWindow->BrandingFile, BrandingPath());
}

TEST_F(BrandingTest, EmptyAddressShowsNothingAndOpensNothing)
{
    WriteFile(BrandingPath(), "Sold by Acme\r\n\r\n");
    OpenMainWindow();
    EXPECT_EQ(mainWindow->lblSell->Caption(), "Sold by Acme");
    EXPECT_EQ(mainWindow->urllblLink->text(), "");
    EXPECT_EQ(mainWindow->urllblLink->URL(), "");
    QTest::mouseClick(mainWindow->urllblLink, Qt::LeftButton, {}, mainWindow->urllblLink->rect().center());
    EXPECT_TRUE(opened.empty());
}

TEST_F(BrandingTest, BrandedLinkOpensItsAddress)
{
    WriteFile(BrandingPath(), "Sold by Acme\r\n https://acme.example/ \r\n");
    OpenMainWindow();
    QTest::mouseClick(mainWindow->urllblLink, Qt::LeftButton, {}, mainWindow->urllblLink->rect().center());
    EXPECT_EQ(opened, (std::vector<std::string>{"https://acme.example/"}));
}
