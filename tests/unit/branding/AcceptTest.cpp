// Accept: the tests in their order, the branding file it writes, and what happens when it cannot.
#include "BrandingFixture.h"

#include "platform/controls/Edit.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/controls/URLLabel.h"

#include <QFontMetrics>
#include <filesystem>
#include <functional>
#include <unistd.h>

using namespace huebox;

// Tries an empty password and the pass phrase without its last character. Each must give one
// message, keep the entry panel hidden and leave the dialog open.
TEST_F(BrandingTest, AcceptWhileLockedSaysIncorrectPasswordThenEmptiesTheEdit)
{
    OpenMainWindow();
    OpenDialog();
    for (const QString& typed : {QString(), PassPhrase().chopped(1)}) {
        SCOPED_TRACE(typed.toStdString());
        messages.clear();
        passwordWhileMessage.clear();
        TypePassword(typed);
        ClickAccept();
        EXPECT_EQ(messages, (std::vector<std::string>{"Incorrect password"}));
        // The edit is emptied once the box has been closed, not before.
        EXPECT_EQ(passwordWhileMessage, (std::vector<std::string>{typed.toStdString()}));
        EXPECT_EQ(dialog->edPassword->Text(), "");
        EXPECT_TRUE(dialog->pnlEntry->isHidden());
        EXPECT_TRUE(dialog->isVisible());
    }
    // A refused password must write no branding file.
    EXPECT_FALSE(std::filesystem::exists(BrandingPath()));
}

// With the dialog unlocked, an empty caption is reported even when the address is filled in; the
// address is checked only once a caption is present.
TEST_F(BrandingTest, AcceptChecksCaptionBeforeAddress)
{
    OpenMainWindow();
    OpenDialog();
    Unlock();
    struct Case {
        QString caption;
        QString url;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"", "", {"enter a label caption"}},
        {"", "https://acme.example/", {"enter a label caption"}},
        {"Sold by Acme", "", {"enter a URL"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString() + " | " + c.url.toStdString());
        messages.clear();
        // Each edit is cleared before typing, since the previous case's text would otherwise
        // remain.
        dialog->edcaption->clear();
        Type(dialog->edcaption, c.caption);
        dialog->edURL->clear();
        Type(dialog->edURL, c.url);
        ClickAccept();
        EXPECT_EQ(messages, c.messages);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(dialog->pnlEntry->isHidden());
        // A refused entry keeps what was typed in both edits.
        EXPECT_EQ(dialog->edcaption->text(), c.caption);
        EXPECT_EQ(dialog->edURL->text(), c.url);
    }
    EXPECT_FALSE(std::filesystem::exists(BrandingPath()));
    // The main window keeps its default caption, since nothing was saved.
    EXPECT_EQ(mainWindow->lblSell->Caption(), "For other fine software visit:");
}

TEST_F(BrandingTest, AcceptWritesBothLinesShowsThemAtOnceAndCloses)
{
    struct Case {
        QString caption;
        QString url;
    };
    const Case cases[] = {
        {"Sold by Acme", "https://acme.example/"},
        {"Sold by Acme", ""}, // the address edit left as it was: "http://"
        {"   ", "www.acme.example"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString() + " | " + c.url.toStdString());
        // An earlier, longer branding file is replaced whole.
        WriteFile(BrandingPath(), "Old caption\r\nhttps://old.example/\r\n");
        // The main window is opened after the old file is written, so it starts out showing the
        // old caption.
        OpenMainWindow();
        ASSERT_EQ(mainWindow->lblSell->Caption(), "Old caption");
        OpenDialog();
        Unlock();
        // The file must afterwards hold exactly the typed caption, so the caption edit is expected
        // to open empty.
        Type(dialog->edcaption, c.caption);
        if (!c.url.isEmpty()) {
            dialog->edURL->clear();
            Type(dialog->edURL, c.url);
        }
        // With no address typed, the edit's preset text is what gets written and shown.
        const std::string url = c.url.isEmpty() ? "http://" : c.url.toStdString();
        ClickAccept();

        EXPECT_TRUE(messages.empty());
        EXPECT_TRUE(errors.empty());
        // Both lines end in CR LF, and nothing of the longer old file may remain after them.
        EXPECT_EQ(ReadFile(BrandingPath()), c.caption.toStdString() + "\r\n" + url + "\r\n");
        EXPECT_EQ(mainWindow->lblSell->Caption(), c.caption.toStdString());
        EXPECT_EQ(mainWindow->urllblLink->Caption(), url);
        EXPECT_EQ(mainWindow->urllblLink->URL(), url);
        EXPECT_FALSE(dialog->isVisible());
        opened.clear();
        // Opening the main window's link must send the new address to the shell, not just change
        // the link's text.
        mainWindow->urllblLink->Open();
        EXPECT_EQ(opened, (std::vector<std::string>{url}));
        // Each case closes both windows, so the next one starts again from the old file.
        CloseDialog();
        CloseMainWindow();
    }
    // No temporary file is left beside the branding file.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(BrandingPath()).parent_path()))
        EXPECT_EQ(entry.path().filename().string().find(".ed~.dlx"), std::string::npos) << entry.path();
}

TEST_F(BrandingTest, BrandedLabelsShowTheirTextAsTyped)
{
    // The caption and the address carry markup and an entity that a rich-text label would render
    // differently.
    const QString caption = "<b>Acme</b> &amp; <font size=7>Co</font>";
    const QString url = "<i>https://acme.example/</i>";
    OpenMainWindow();
    OpenDialog();
    Unlock();
    Type(dialog->edcaption, caption);
    dialog->edURL->clear();
    Type(dialog->edURL, url);
    ClickAccept();
    ASSERT_TRUE(messages.empty());

    for (const TLabel* label : {static_cast<TLabel*>(mainWindow->lblSell), static_cast<TLabel*>(mainWindow->urllblLink)}) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        // Markup would be shorter (the tags vanish) or taller (a larger font): plain text takes
        // exactly the room of every character on one line.
        const QFontMetrics metrics(label->font());
        // The hint's width must equal the advance of the whole raw text, and its height must stay
        // under one and a half lines; with a 16-pixel line spacing, that means under 24.
        EXPECT_EQ(label->sizeHint().width(), metrics.horizontalAdvance(label->text()));
        EXPECT_LT(label->sizeHint().height(), metrics.lineSpacing() * 3 / 2);
    }
    EXPECT_EQ(mainWindow->lblSell->text(), caption);
    EXPECT_EQ(mainWindow->urllblLink->text(), url);
}

// An old branding file that Accept cannot replace: the main window names it as its BrandingFile
// when the dialog saves.
class FailedSave : public BrandingTest {
protected:
    // Writes the old file, optionally locks it, points the main window at it and accepts a new
    // caption. The save must fail with one error naming the path and leave the file, the dialog,
    // the main window and the folder as they were.
    void ExpectSaveFailsAndChangesNothing(const std::string& path, const std::function<void()>& lockAfterWriting = {})
    {
        const std::string old = "Old caption\r\nhttps://old.example/\r\n";
        WriteFile(path, old);
        if (lockAfterWriting)
            lockAfterWriting();
        OpenMainWindow();
        // Pointing BrandingFile at the prepared path makes the dialog save there instead of beside
        // the program.
        mainWindow->BrandingFile = path;
        OpenDialog();
        Unlock();
        Type(dialog->edcaption, "Sold by Acme");
        ClickAccept();

        EXPECT_EQ(errors, (std::vector<std::string>{"Cannot create file " + path}));
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(ReadFile(path), old);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->edcaption->Text(), "Sold by Acme");
        // The main window did not re-read: it would have named the file beside the program again.
        EXPECT_EQ(mainWindow->BrandingFile, path);
        EXPECT_EQ(mainWindow->lblSell->Caption(), "For other fine software visit:");
        std::vector<std::string> left;
        // The folder must hold only the old file, so any temporary file left by the failed save is
        // caught.
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
            left.push_back(entry.path().filename().string());
        EXPECT_EQ(left, (std::vector<std::string>{std::filesystem::path(path).filename().string()}));
    }
};

TEST_F(FailedSave, FileItsOwnerMadeReadOnly)
{
    // Not replaced behind the owner's back; this stops root as well.
    std::filesystem::create_directory(TempFolder() + "kept");
    const std::string path = TempFolder() + "kept/ed~.dlx";
    // chmod runs only after WriteFile has put the old contents in place; 0444 leaves only read
    // permission, for owner, group and others.
    ExpectSaveFailsAndChangesNothing(path, [&] { ::chmod(path.c_str(), 0444); });
}

TEST_F(FailedSave, ReadOnlyFolder)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permission bits do not stop root; the other failure covers the same path";
    const std::string folder = TempFolder() + "locked";
    std::filesystem::create_directory(folder);
    ExpectSaveFailsAndChangesNothing(folder + "/ed~.dlx", [&] {
        // Owner read and execute without write: the folder can be listed and its file opened, but
        // no entry can be created or renamed in it.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    });
    // Write permission is restored so that the folder and its file can be removed afterwards.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}
