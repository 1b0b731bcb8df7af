/*
 * Builds and tears down the placement fixture. SetUp checks the temporary folder, sends the
 * application's error messages into errors, and builds the first window. Build makes a form at
 * kStart with client size kClient, runs the caller's prepare step, and only then attaches a
 * placement component pointed at the folder's file and calls Loaded. Destroy, which Rebuild and
 * TearDown both use, clears both pointers. The helpers read and write the placement file as raw
 * bytes with CR LF line ends.
 */
#include "PlacementFixture.h"

#include "platform/Application.h"

#include <QCoreApplication>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace huebox;

void PlacementTest::SetUp()
{
    ASSERT_TRUE(dir_.isValid());
    folder_ = dir_.path().toStdString() + "/";
    Application->SetErrorPresenter([this](const std::string&, const std::string& message) { errors.push_back(message); });
    Build();
}

void PlacementTest::Build(const std::function<void(TForm&)>& prepare)
{
    form = new TForm();
    form->SetMenu(nullptr);
    form->move(kStart);
    form->resize(kClient);
    // prepare runs before the placement exists, so handlers it connects come ahead of the
    // placement's, as in a window built from a description.
    if (prepare)
        prepare(*form);
    placement = new TFormPlacement(form);
    placement->SetIniFileName(PlacementFile());
    // Loaded comes after the file name is set, so the component sees its file from the start.
    placement->Loaded();
}

void PlacementTest::Rebuild(const std::function<void(TForm&)>& prepare)
{
    Destroy();
    Build(prepare);
}

void PlacementTest::TearDown()
{
    Destroy();
    Application->SetErrorPresenter({});
}

void PlacementTest::Show()
{
    form->show();
    Settle();
}

void PlacementTest::Close()
{
    form->close();
    Settle();
}

void PlacementTest::Destroy()
{
    if (form)
        form->Destroy();
    form = nullptr;
    // Both pointers are cleared, so TearDown after a test that already destroyed the window does
    // nothing.
    placement = nullptr;
}

void PlacementTest::Settle()
{
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

void PlacementTest::WriteBytes(const std::string& path, const std::string& bytes) const
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    // A failed write stops this helper and marks the test failed.
    ASSERT_TRUE(out.good()) << path;
}

std::string PlacementTest::ReadBytes(const std::string& path) const
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void PlacementTest::WritePlacement(const std::vector<std::string>& lines) const
{
    // The section is named after the form's class, the placement's default section for a plain
    // TForm.
    std::string bytes = "[TForm]\r\n";
    for (const auto& line : lines)
        bytes += line + "\r\n";
    WriteBytes(PlacementFile(), bytes);
}

bool PlacementTest::PlacementExists() const { return std::filesystem::exists(PlacementFile()); }
