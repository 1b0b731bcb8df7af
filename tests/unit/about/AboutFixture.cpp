/*
 * SetUp replaces the error presenter and the shell opener with recorders that append to errors and
 * opened. TearDown destroys any box and main window and restores both. The open helpers create,
 * show and process events, so windows are laid out before a test checks them.
 */
#include "AboutFixture.h"

#include "datafolder/ProgramFolders.h"
#include "platform/Application.h"
#include "platform/core/Files.h"
#include "platform/desktop/Shell.h"
#include "tests/support/MainWindow.h"

#include <QCoreApplication>

using namespace huebox;

void AboutTest::SetUp()
{
    ASSERT_TRUE(dir_.isValid());
    Application->SetErrorPresenter([this](const std::string&, const std::string& message) { errors.push_back(message); });
    SetShellOpener([this](const std::string& address) { opened.push_back(address); });
}

void AboutTest::TearDown()
{
    CloseBox();
    if (mainWindow)
        mainWindow->Destroy();
    mainWindow = nullptr;
    Application->SetErrorPresenter({});
    SetShellOpener({});
}

void AboutTest::OpenBox()
{
    box = Application->CreateSecondaryForm<TAboutBox>();
    box->show();
    QCoreApplication::processEvents();
}

void AboutTest::CloseBox()
{
    // Destroys the box only if there is one, then clears box, so a second call, such as
    // TearDown's, does nothing.
    if (box)
        box->Destroy();
    box = nullptr;
}

void AboutTest::OpenMainWindow()
{
    // The test program's folder can be written, as a portable copy's: the branding file is beside it.
    mainWindow = test::OpenMainWindow(FindProgramFolders(dir_.path().toStdString() + "/", ExtractFilePath(ProgramFilePath())));
    mainWindow->show();
    QCoreApplication::processEvents();
}
