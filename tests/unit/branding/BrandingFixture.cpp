/*
 * Provides the shared steps for the branding tests. SetUp swaps the error box, the plain message
 * box and the shell opener for recorders that append to errors, messages and opened. TearDown
 * closes any dialog and window, restores the default presenters and deletes the branding file.
 * OpenMainWindow builds the window with its data folder in the fixture's temporary folder.
 * OpenDialog hands that window's BrandingFile and a reload callback to a new dialog, so
 * OpenMainWindow must come first for an Accept to rebrand a window.
 */
#include "BrandingFixture.h"

#include "BrandFrm/PassPhrase.h"
#include "datafolder/ProgramFolders.h"
#include "platform/Application.h"
#include "platform/controls/Button.h"
#include "platform/controls/Edit.h"
#include "platform/core/Files.h"
#include "platform/desktop/Keyboard.h"
#include "platform/desktop/MessageBox.h"
#include "platform/desktop/Shell.h"
#include "tests/support/MainWindow.h"

#include <QCoreApplication>
#include <QTest>
#include <cstdio>
#include <fstream>
#include <sstream>

using namespace huebox;

void BrandingTest::SetUp()
{
    // The temporary folder holds the window's data folder, so without it nothing else can be
    // built.
    ASSERT_TRUE(dir_.isValid());
    std::remove(BrandingPath().c_str());
    Application->SetErrorPresenter([this](const std::string&, const std::string& message) { errors.push_back(message); });
    SetMessagePresenter([this](const std::string& text) {
        messages.push_back(text);
        // Each message also records what the pass phrase edit held at that moment, or an empty
        // string when no dialog is open, so the two lists stay index-aligned.
        passwordWhileMessage.push_back(dialog ? dialog->edPassword->Text() : std::string());
    });
    SetShellOpener([this](const std::string& address) { opened.push_back(address); });
}

void BrandingTest::TearDown()
{
    // The dialog goes first because its BrandingSaved holds a bare pointer to the window, and
    // CloseMainWindow destroys that window.
    CloseDialog();
    CloseMainWindow();
    Application->SetErrorPresenter({});
    SetMessagePresenter({});
    SetShellOpener({});
    SetKeyStateSource({});
    std::remove(BrandingPath().c_str());
}

void BrandingTest::OpenMainWindow()
{
    // The test program's folder can be written, as a portable copy's: the branding file is beside it.
    mainWindow = test::OpenMainWindow(FindProgramFolders(TempFolder(), ExtractFilePath(ProgramFilePath())));
    mainWindow->show();
    // Lets the show and any events it queued run before the test inspects the window.
    QCoreApplication::processEvents();
}

void BrandingTest::CloseMainWindow()
{
    if (mainWindow)
        mainWindow->Destroy();
    // Set to null so that a second close, as in TearDown, does nothing.
    mainWindow = nullptr;
}

void BrandingTest::OpenDialog()
{
    dialog = Application->CreateSecondaryForm<TBrandForm>();
    // Handed over as the main window hands them over when the logo opens the dialog.
    if (mainWindow) {
        dialog->BrandingFile = mainWindow->BrandingFile;
        dialog->BrandingSaved = [window = mainWindow] { window->LoadBranding(); };
    }
    dialog->show();
    QCoreApplication::processEvents();
}

void BrandingTest::CloseDialog()
{
    if (dialog)
        dialog->Destroy();
    dialog = nullptr;
}

void BrandingTest::Type(QWidget* edit, const QString& text) { QTest::keyClicks(edit, text); }

void BrandingTest::TypePassword(const QString& text)
{
    dialog->edPassword->clear();
    Type(dialog->edPassword, text);
}

QString BrandingTest::PassPhrase()
{
    const std::string_view phrase = BrandingPassPhrase();
    return QString::fromUtf8(phrase.data(), static_cast<qsizetype>(phrase.size()));
}

void BrandingTest::Unlock() { TypePassword(PassPhrase()); }

void BrandingTest::ClickAccept() { QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton); }

std::string BrandingTest::BrandingPath() { return ExtractFilePath(ProgramFilePath()) + "ed~.dlx"; }

void BrandingTest::WriteFile(const std::string& path, const std::string& bytes)
{
    // Binary mode keeps line endings and zero bytes exactly; the temporary stream is flushed and
    // closed at the end of the statement.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string BrandingTest::ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}
