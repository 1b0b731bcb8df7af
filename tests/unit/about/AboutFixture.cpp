#include "AboutFixture.h"

#include "datafolder/DataFolder.h"
#include "FileSrc/FileSource.h"
#include "platform/Application.h"
#include "platform/desktop/Shell.h"
#include "tests/support/MainWindow.h"

#include <QCoreApplication>

using namespace huebox;

void AboutTest::SetUp()
{
    ASSERT_TRUE(dir_.isValid());
    DataFolder = dir_.path().toStdString() + "/";
    ExtractFolder = DataFolder;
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
    ExtractFolder.clear();
}

void AboutTest::OpenBox()
{
    box = Application->CreateSecondaryForm<TAboutBox>();
    box->show();
    QCoreApplication::processEvents();
}

void AboutTest::CloseBox()
{
    if (box)
        box->Destroy();
    box = nullptr;
}

void AboutTest::OpenMainWindow()
{
    mainWindow = test::OpenMainWindow();
    mainWindow->show();
    QCoreApplication::processEvents();
}
