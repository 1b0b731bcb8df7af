// When the placement is saved, what the file then holds, and what a failed save does.

#include "PlacementFixture.h"

#include "platform/core/ProfileText.h"

#include <QCoreApplication>
#include <cstdlib>
#include <filesystem>
#include <optional>

using namespace huebox;
using namespace std::string_literals;

namespace {

// The lines a save writes after the window's section header, for a frame and show state.
std::string SavedKeys(const std::string& showCmd, const std::string& normPos, const std::string& visible)
{
    // The keys in the order a save appends them to a section that lacks them, each ending in CRLF,
    // so a whole-file comparison also checks their order. Every caller passes the same MinMaxPos,
    // and the "(800x800)" keys carry the same values as the plain ones.
    return "Flags=0\r\n"
           "ShowCmd=" + showCmd + "\r\n"
           "PixelsPerInch=96\r\n"
           "MinMaxPos(800x800)=-1,-1,-2,-2\r\n"
           "MinMaxPos=-1,-1,-2,-2\r\n"
           "NormPos(800x800)=" + normPos + "\r\n"
           "NormPos=" + normPos + "\r\n"
           "Visible=" + visible + "\r\n";
}

// The value of one key of the window's section in the saved file.
std::optional<std::string> Saved(const std::string& bytes, const std::string& key)
{
    // A text that fails to parse yields nullopt, just like a missing key, so a test that expects a
    // value fails in either case.
    const auto text = TProfileText::Parse(bytes);
    return text ? text->Value("TForm", key) : std::nullopt;
}

} // namespace

// NormPos is left,top,right,bottom of the frame: a 304 by 404 frame at 100,100 gives 100+304=404
// and 100+404=504. ShowCmd=1 is the plain shown state, and Visible=0 because the close hid the
// window before the save.
TEST_F(PlacementTest, CloseRequestWritesEveryKeyInOrder)
{
    Show();
    Close();
    // The frame: its corner where the window's creation put it, its size the client area's
    // grown by the two-pixel frame.
    EXPECT_EQ(ReadPlacement(), "[TForm]\r\n" + SavedKeys("1", "100,100,404,504", "0"));
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(errors.empty());
}

// Keys already in the section keep their lines and places and only get new values: Visible goes 1
// to 0, and NormPos stays because the restored frame was not moved. The keys the section lacked
// follow its last line in the save's order. The comment line and the other section stay byte for
// byte.
TEST_F(PlacementTest, LaterSavesReplaceValuesInTheirLines)
{
    WriteBytes(PlacementFile(), "; kept\r\n[Other]\r\nKey=1\r\n\r\n[TForm]\r\nVisible=1\r\nNormPos=10,20,310,420\r\n"
                                "ShowCmd=1\r\n");
    Show();
    Close();
    EXPECT_EQ(ReadPlacement(), "; kept\r\n[Other]\r\nKey=1\r\n\r\n[TForm]\r\nVisible=0\r\nNormPos=10,20,310,420\r\n"
                               "ShowCmd=1\r\nFlags=0\r\nPixelsPerInch=96\r\nMinMaxPos(800x800)=-1,-1,-2,-2\r\n"
                               "MinMaxPos=-1,-1,-2,-2\r\nNormPos(800x800)=10,20,310,420\r\n");
}

// Three full rounds of restore, save and rebuild: the frame margin added on save must cancel the
// one taken off on restore, or 10,20,310,420 would creep each round.
TEST_F(PlacementTest, RunAfterRunKeepsTheFrameExactly)
{
    WritePlacement({"NormPos=10,20,310,420"});
    for (int run = 0; run < 3; ++run) {
        Show();
        EXPECT_EQ(form->frameGeometry(), QRect(10, 20, 300, 400)) << "run " << run;
        Close();
        EXPECT_EQ(Saved(ReadPlacement(), "NormPos"), "10,20,310,420") << "run " << run;
        Rebuild();
    }
}

TEST_F(PlacementTest, MovedAndResizedWindowSavesItsNewFrame)
{
    Show();
    form->setGeometry(QRect(50, 60, 200, 150));
    Settle();
    Close();
    // setGeometry places the client area, while NormPos holds the frame two pixels out on each
    // side: 50-2=48, 60-2=58, 50+200+2=252 and 60+150+2=212. The restore after the rebuild gives
    // back the client rectangle exactly.
    EXPECT_EQ(Saved(ReadPlacement(), "NormPos"), "48,58,252,212");
    Rebuild();
    Show();
    EXPECT_EQ(form->geometry(), QRect(50, 60, 200, 150));
}

TEST_F(PlacementTest, MaximisedWindowSavesShowCmd3AndItsNormalFrame)
{
    Show();
    form->showMaximized();
    Settle();
    Close();
    const std::string bytes = ReadPlacement();
    EXPECT_EQ(Saved(bytes, "ShowCmd"), "3");
    // The maximised geometry is not saved: NormPos stays the frame the window had before
    // showMaximized, so a later restore to normal size has somewhere to go.
    EXPECT_EQ(Saved(bytes, "NormPos"), "100,100,404,504");
}

TEST_F(PlacementTest, WindowRestoredMaximisedSavesTheFrameItWasGiven)
{
    WritePlacement({"ShowCmd=3", "NormPos=10,20,310,420"});
    Show();
    // ShowCmd=3 in the file makes the restore maximise the window. What then goes back to NormPos
    // is the frame the restore was given, not the maximised one.
    ASSERT_TRUE(form->isMaximized());
    Close();
    const std::string bytes = ReadPlacement();
    EXPECT_EQ(Saved(bytes, "ShowCmd"), "3");
    EXPECT_EQ(Saved(bytes, "NormPos"), "10,20,310,420");
}

TEST_F(PlacementTest, MinimisedApplicationSavesShowCmd2)
{
    Show();
    form->showMinimized();
    Settle();
    Close();
    // ShowCmd 2 marks the minimised state, and NormPos still holds the normal frame from before
    // showMinimized.
    EXPECT_EQ(Saved(ReadPlacement(), "ShowCmd"), "2");
    EXPECT_EQ(Saved(ReadPlacement(), "NormPos"), "100,100,404,504");
}

TEST_F(PlacementTest, DestructionWithoutCloseRequestSavesWithVisible1)
{
    Show();
    Destroy();
    // With no close request the window is still shown when it is destroyed, so this save writes
    // Visible=1 where a close writes 0.
    EXPECT_EQ(ReadPlacement(), "[TForm]\r\n" + SavedKeys("1", "100,100,404,504", "1"));
}

TEST_F(PlacementTest, DestructionAfterASavedCloseDoesNotSaveAgain)
{
    Show();
    Close();
    // The file must exist here, so its absence after the destruction proves the destruction wrote
    // nothing, not that the close failed to save.
    ASSERT_TRUE(std::filesystem::remove(PlacementFile()));
    Destroy();
    EXPECT_FALSE(PlacementExists());
}

TEST_F(PlacementTest, NothingIsSavedWhileInactive)
{
    Show();
    // Turned off after the restore, the placement writes at neither the close nor the destruction.
    placement->SetActive(false);
    Close();
    Destroy();
    EXPECT_FALSE(PlacementExists());
}

TEST_F(PlacementTest, ActiveAgainBeforeTheCloseSaves)
{
    Show();
    placement->SetActive(false);
    placement->SetActive(true);
    Close();
    // Visible=0 shows that the close itself wrote the file once active was set again.
    EXPECT_EQ(Saved(ReadPlacement(), "Visible"), "0");
}

TEST_F(PlacementTest, RunWithoutRestoreSavesNothing)
{
    Destroy(); // never shown
    EXPECT_FALSE(PlacementExists());
    Rebuild();
    placement->SetActive(false);
    // Showing while inactive skips the restore. Going active again before the close still saves
    // nothing, so a save needs an earlier restore.
    Show(); // no restore while inactive
    placement->SetActive(true);
    Close();
    Destroy();
    EXPECT_FALSE(PlacementExists());
}

TEST_F(PlacementTest, CloseRefusedByTheWindowSavesNothing)
{
    int asked = 0;
    Rebuild([&](TForm& window) {
        window.OnCloseQuery.Set([&](QObject*, bool& canClose) {
            ++asked;
            canClose = false;
        });
    });
    Show();
    Close();
    // The query handler runs once. With canClose false the window stays shown and no file appears,
    // so the save waits for a close that goes ahead.
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(PlacementExists());
}

TEST_F(PlacementTest, WindowsOwnHandlersRunAfterTheRestoreAndTheSave)
{
    std::vector<QRect> framesAtShow;
    std::optional<std::string> visibleAtDestroy;
    WritePlacement({"NormPos=10,20,310,420"});
    Rebuild([&](TForm& window) {
        window.OnShow.Set([&](QObject*) { framesAtShow.push_back(form->frameGeometry()); });
        window.OnDestroy.Set([&](QObject*) { visibleAtDestroy = Saved(ReadPlacement(), "Visible"); });
    });
    Show();
    // A vector rather than a flag, so a second OnShow call would show up. The handler already sees
    // the restored 10,20 frame.
    EXPECT_EQ(framesAtShow, std::vector<QRect>{QRect(10, 20, 300, 400)});
    Destroy();
    // The OnDestroy handler finds the file already written, with Visible=1 because no close came
    // first.
    EXPECT_EQ(visibleAtDestroy, "1");
}

TEST_F(PlacementTest, UnwritableFileIsReportedAtTheCloseAndAgainAtDestruction)
{
    const std::string path = Folder() + "missing/huebox.pos";
    placement->SetIniFileName(path);
    Show();
    Close();
    // The write fails because the folder does not exist. The error goes into errors, and the close
    // still hides the window.
    EXPECT_FALSE(form->isVisible()); // the close goes on
    EXPECT_EQ(errors, std::vector<std::string>{"Unable to write to " + path});
    Destroy();
    // Unlike a successful save, a failed one at the close leaves the destruction to try again, and
    // it reports the same message a second time.
    EXPECT_EQ(errors, (std::vector<std::string>{"Unable to write to " + path, "Unable to write to " + path}));
    // A failed save does not create the missing folder.
    EXPECT_FALSE(std::filesystem::exists(Folder() + "missing"));
}

TEST_F(PlacementTest, FileJustWithinTheSizeLimitTakesTheWholeSaveAndStaysTheProgramsOwn)
{
    const std::string head = "[TForm]\r\nNormPos=10,20,310,420\r\n;";
    // The file is head, then filler of the limit minus head minus 6 bytes, then CRLF, which totals
    // the limit minus 4 bytes. The reader takes it whole.
    WriteBytes(PlacementFile(), head + std::string(kMaxProfileTextSize - head.size() - 6, 'x') + "\r\n");
    for (int run = 0; run < 3; ++run) {
        Show();
        EXPECT_EQ(form->frameGeometry(), QRect(10, 20, 300, 400)) << "run " << run;
        Close();
        EXPECT_TRUE(errors.empty()) << "run " << run;
        EXPECT_EQ(Saved(ReadPlacement(), "Visible"), "0") << "run " << run;
        // Each save pushes the file past kMaxProfileTextSize, yet the next round still restores
        // 10,20 and saves without an error.
        EXPECT_GT(ReadPlacement().size(), kMaxProfileTextSize);
        Rebuild();
    }
}

TEST_F(PlacementTest, SaveThatCannotBeWrittenWholeLeavesTheFileAsItWas)
{
    // Within what a reader takes, but with no room left for the keys of a save.
    const std::string head = "[TForm]\r\nVisible=1\r\n;";
    // This text totals kMaxProfileTextSize + kProfileSaveRoom - 4 bytes. The keys of a save do not
    // fit after that, so the save reports the error and leaves every byte of the file unchanged.
    const std::string before = head + std::string(kMaxProfileTextSize + kProfileSaveRoom - head.size() - 6, 'x') + "\r\n";
    WriteBytes(PlacementFile(), before);
    Show();
    Close();
    EXPECT_EQ(errors, std::vector<std::string>{"Unable to write to " + PlacementFile()});
    EXPECT_EQ(ReadPlacement(), before);
}

TEST_F(PlacementTest, SectionIsTheWindowsClassNameUnlessNamed)
{
    // With no section set, the section is the window's class name.
    EXPECT_EQ(placement->Section(), "TForm");
    placement->SetIniSection("Custom");
    WriteBytes(PlacementFile(), "[TForm]\r\nShowCmd=3\r\n[Custom]\r\nNormPos=10,20,310,420\r\n");
    Show();
    // The ShowCmd=3 in [TForm] would maximise the window, so a normal window with Custom's frame
    // shows that only the named section was read.
    EXPECT_FALSE(form->isMaximized());
    EXPECT_EQ(form->frameGeometry(), QRect(10, 20, 300, 400));
    Close();
    const auto text = TProfileText::Parse(ReadPlacement());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Value("Custom", "Visible"), "0");
    // The save writes only to Custom and adds nothing to the class-named section.
    EXPECT_EQ(text->Value("TForm", "Visible"), std::nullopt);
}

namespace {

// Points bare profile file names at a folder of the test's own for as long as it lives.
class ConfigHome {
public:
    // The earlier value is kept in an optional, so the destructor can tell a variable that was
    // unset from one that was set, and restore either case.
    explicit ConfigHome(const std::string& folder)
    {
        if (const char* old = std::getenv("XDG_CONFIG_HOME"))
            old_ = old;
        ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    }
    ~ConfigHome()
    {
        if (old_)
            ::setenv("XDG_CONFIG_HOME", old_->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
    }

private:
    // Empty when XDG_CONFIG_HOME was unset at construction.
    std::optional<std::string> old_;
};

} // namespace

TEST_F(PlacementTest, NeverNamedFileFallsBackToTheProgramNameWithIniInTheProfileFolder)
{
    // Set before the rebuild, so the window made for this test is created while the variable
    // points into the test's folder.
    const ConfigHome home(Folder() + "config");
    Rebuild();
    placement->SetIniFileName("");
    const std::string expected =
        QCoreApplication::applicationFilePath().section(QLatin1Char('/'), -1).toStdString() + ".INI";
    EXPECT_EQ(placement->FileName(), expected);
    Show();
    Close();
    // A bare file name lands in a "huebox" folder under XDG_CONFIG_HOME.
    EXPECT_EQ(Saved(ReadBytes(Folder() + "config/huebox/" + expected), "Visible"), "0");
    EXPECT_TRUE(errors.empty());
}
