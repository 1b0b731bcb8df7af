/*
 * Implements the window fixture. SetUp gives each test its own temporary data folder and gathers
 * the messages the error box would show into errors. Open builds the window with folders derived
 * from that data folder, and Destroy releases it. ReadFile and WriteFile use binary mode, so CR LF
 * stays exactly as written.
 */
#include "MainWindowFixture.h"

#include "datafolder/ProgramFolders.h"
#include "platform/Application.h"
#include "tests/support/MainWindow.h"

#include <QCoreApplication>
#include <fstream>
#include <sstream>

using namespace huebox;

void MainWindowTest::SetUp()
{
    ASSERT_TRUE(dir_.isValid());
    folder_ = dir_.path().toStdString() + "/";
    Application->SetErrorPresenter([this](const std::string&, const std::string& message) { errors.push_back(message); });
}

void MainWindowTest::TearDown()
{
    Destroy();
    // The collector captures this fixture, so it is removed before the fixture goes away.
    Application->SetErrorPresenter({});
}

void MainWindowTest::Open(bool show)
{
    form = test::OpenMainWindow(FoldersIn(folder_));
    if (show) {
        form->show();
        QCoreApplication::processEvents();
    }
}

void MainWindowTest::Destroy()
{
    if (form)
        form->Destroy();
    form = nullptr;
}

std::string MainWindowTest::ReadFile(const std::string& name) const
{
    std::ifstream in(folder_ + name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void MainWindowTest::WriteFile(const std::string& name, const std::string& bytes) const
{
    std::ofstream(folder_ + name, std::ios::binary) << bytes;
}
