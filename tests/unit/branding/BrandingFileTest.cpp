// The branding file as the main window reads it, at its creation and again on request.
#include "BrandingFixture.h"

#include "platform/controls/Label.h"
#include "platform/controls/URLLabel.h"
#include "platform/core/Files.h"
#include "texts/MakerTexts.h"

#include <QTest>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace huebox;

namespace {

// The caption lblSell shows while no branding file has been applied; the link's design text and
// address are maker::kHomePage.
const std::string kDesignCaption = "For other fine software visit:";

// The bytes of a literal, zero bytes included.
template <std::size_t N>
std::string Bytes(const char (&text)[N])
{
    // N counts the literal's terminating zero, so N - 1 keeps every byte written between the
    // quotes, while building from a plain const char* would stop at the first embedded zero. For a
    // literal of A, a zero and B, N is 4 and the result has those three bytes.
    return std::string(text, N - 1);
}

// One branding file's bytes and what the window must show after reading them; caption and link are
// compared only when applied is true, otherwise the design texts are expected.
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
    // The file is applied only when it holds exactly two lines, ended by CR LF, LF or CR alone,
    // with the last ending optional; a trailing empty line makes three lines, so that file is
    // ignored. A zero byte ends the text, so "third" after it is never seen, and a zero as the
    // first byte leaves no line at all. Both lines are kept byte for byte, blanks and tabs
    // included, and an empty first line still counts as a line.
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
        // Text is UTF-8 when all of it is, otherwise Windows-1252 (a file carried over from Windows).
        {"UTF-8", "Verkauf: M\xC3\xBCller \xE2\x82\xAC\r\nhttps://m\xC3\xBCller.example/\r\n", true,
         "Verkauf: M\xC3\xBCller \xE2\x82\xAC", "https://m\xC3\xBCller.example/"},
        {"Windows-1252", "Verkauf: M\xFCller \x80\r\nhttps://m\xFCller.example/\r\n", true,
         "Verkauf: M\xC3\xBCller \xE2\x82\xAC", "https://m\xC3\xBCller.example/"},
    };
    // Every case writes the file before building a fresh window, because the window reads the file
    // while it is being created.
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(BrandingPath(), c.bytes);
        OpenMainWindow();
        // The window records the path it looked at whether or not the file was applied.
        EXPECT_EQ(mainWindow->BrandingFile, BrandingPath());
        if (c.applied) {
            EXPECT_EQ(mainWindow->lblSell->Caption(), c.caption);
            EXPECT_EQ(mainWindow->urllblLink->Caption(), c.link);
            // The second line serves both as the link's visible text and as the address it opens.
            EXPECT_EQ(mainWindow->urllblLink->URL(), c.link);
        } else {
            EXPECT_EQ(mainWindow->lblSell->Caption(), kDesignCaption);
            EXPECT_EQ(mainWindow->urllblLink->Caption(), maker::kHomePage);
            EXPECT_EQ(mainWindow->urllblLink->URL(), maker::kHomePage);
        }
        // A rejected file is ignored silently: no case raises the error box.
        EXPECT_TRUE(errors.empty());
        CloseMainWindow();
    }
}

TEST_F(BrandingTest, WithoutAFileTheWindowKeepsItsPresentTexts)
{
    OpenMainWindow();
    // With no file present, the window still aims at ed~.dlx in the running program's folder, the
    // same path BrandingPath returns.
    EXPECT_EQ(mainWindow->BrandingFile, ExtractFilePath(ProgramFilePath()) + "ed~.dlx");
    EXPECT_EQ(mainWindow->lblSell->Caption(), kDesignCaption);

    WriteFile(BrandingPath(), "Sold by Acme\r\nhttps://acme.example/\r\n");
    // LoadBranding reads the file again on request, as the window's creation does.
    mainWindow->LoadBranding();
    ASSERT_EQ(mainWindow->lblSell->Caption(), "Sold by Acme");
    // A file gone or ignored later leaves what was applied before.
    WriteFile(BrandingPath(), "only one line\r\n");
    mainWindow->LoadBranding();
    EXPECT_EQ(mainWindow->lblSell->Caption(), "Sold by Acme");
    std::remove(BrandingPath().c_str());
    // LoadBranding does not go by this field. It looks beside the program again and resets
    // BrandingFile to that path, as the last check shows.
    mainWindow->BrandingFile = "elsewhere";
    mainWindow->LoadBranding();
    EXPECT_EQ(mainWindow->lblSell->Caption(), "Sold by Acme");
    EXPECT_EQ(mainWindow->BrandingFile, BrandingPath());
}

TEST_F(BrandingTest, EmptyAddressShowsNothingAndOpensNothing)
{
    // The file has two lines and the second is empty, so the caption is applied and the address is
    // empty.
    WriteFile(BrandingPath(), "Sold by Acme\r\n\r\n");
    OpenMainWindow();
    EXPECT_EQ(mainWindow->lblSell->Caption(), "Sold by Acme");
    EXPECT_EQ(mainWindow->urllblLink->text(), "");
    EXPECT_EQ(mainWindow->urllblLink->URL(), "");
    // A click on an empty link must reach no shell opener, so opened stays empty.
    QTest::mouseClick(mainWindow->urllblLink, Qt::LeftButton, {}, mainWindow->urllblLink->rect().center());
    EXPECT_TRUE(opened.empty());
}

TEST_F(BrandingTest, BrandedLinkOpensItsAddress)
{
    // The address line has a blank on each side. The stored URL keeps them, as the values-kept
    // case shows, yet the opener is handed the address without them.
    WriteFile(BrandingPath(), "Sold by Acme\r\n https://acme.example/ \r\n");
    OpenMainWindow();
    QTest::mouseClick(mainWindow->urllblLink, Qt::LeftButton, {}, mainWindow->urllblLink->rect().center());
    EXPECT_EQ(opened, (std::vector<std::string>{"https://acme.example/"}));
}

TEST_F(BrandingTest, BrandedLinkOpensOnlyWebAndMailAddresses)
{
    struct Case {
        const char* address;
        bool opens;
    };
    const Case cases[] = {
        {"https://acme.example/", true},
        {"http://acme.example/", true},
        {"HTTPS://ACME.EXAMPLE/", true},
        {"www.acme.example", true},
        {"mailto:sales@acme.example", true},
        {"file:///etc/passwd", false},
        {"/home/someone/.ssh/id_ed25519", false},
        {"smb://server/share", false},
        {"javascript:alert(1)", false},
        {"ftp://acme.example/", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // The address is always the second line, so the window's URL equals it even when a click
        // will not open it.
        WriteFile(BrandingPath(), std::string("Sold by Acme\r\n") + c.address + "\r\n");
        OpenMainWindow();
        ASSERT_EQ(mainWindow->urllblLink->URL(), c.address);
        // opened collects over the whole test, so it is emptied here to count this click alone.
        opened.clear();
        QTest::mouseClick(mainWindow->urllblLink, Qt::LeftButton, {}, mainWindow->urllblLink->rect().center());
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
        // A refused address is dropped quietly, with no error box.
        EXPECT_TRUE(errors.empty()) << "nothing visible";
        CloseMainWindow();
    }
}

TEST_F(BrandingTest, APipeOrADeviceInPlaceOfTheFileIsIgnoredAtOnce)
{
    const std::string path = BrandingPath();
    // Two entries that are not regular files take the branding file's place: a named pipe, and a
    // symbolic link to the zero device.
    const std::function<void()> makers[] = {
        [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
        [&] { ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); },
    };
    for (const auto& make : makers) {
        // Removed first because mkfifo and symlink fail on an existing name.
        std::remove(path.c_str());
        make();
        // Reading a pipe that has no writer would wait forever, so the test returning at all shows
        // the window did not read it. The design texts show nothing was applied.
        OpenMainWindow();
        EXPECT_EQ(mainWindow->lblSell->Caption(), kDesignCaption);
        EXPECT_EQ(mainWindow->urllblLink->URL(), maker::kHomePage);
        EXPECT_TRUE(errors.empty());
        CloseMainWindow();
    }
    // std::remove unlinks the pipe or the link itself, never /dev/zero.
    std::remove(path.c_str());
}
