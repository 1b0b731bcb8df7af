#include "AboutFixture.h"

#include "FileSrc/FileSource.h"
#include "platform/Application.h"
#include "platform/Shell.h"
#include "startup/Startup.h"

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
    mainWindow = Application->CreateForm<TColorSelectorForm>();
    ColorSelectorForm = mainWindow;
    mainWindow->show();
    QCoreApplication::processEvents();
}
