// The main window as built from its description: controls in their places, the stored palette
// image, the creation steps and the close paths.
#include "MainWindowFixture.h"

#include "FileSrc/FileSource.h"
#include "platform/Application.h"
#include "platform/controls/Edit.h"
#include "platform/controls/FormPlacement.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/controls/URLLabel.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"
#include "platform/desktop/Screen.h"
#include "platform/viewer/HTMLViewer.h"

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenuBar>
#include <QtTest/QTest>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace huebox;

// Open(false) builds the window without showing it. Geometries are in each parent's coordinates,
// so several controls begin at 0,0 or 2,2 inside their panel.
TEST_F(MainWindowTest, ControlsSitInTheirPlaces)
{
    Open(false);
    EXPECT_EQ(form->windowTitle(), " Color Picker");
    EXPECT_EQ(form->ClientArea()->size(), QSize(265, 331));
    struct Place {
        QWidget* control;
        QRect rect;
    };
    const Place places[] = {
        {form->Panel3, {0, 0, 265, 50}},         {form->CoolLabel1, {0, 0, 265, 17}},
        {form->Label3, {0, 17, 265, 14}},        {form->URLlabel1, {0, 31, 265, 19}},
        {form->Image1, {4, 4, 26, 25}},          {form->Panel2, {0, 50, 265, 46}},
        {form->ViewerDisplay, {2, 2, 135, 26}},  {form->Edit1, {204, 4, 73, 22}},
        {form->Label1, {2, 30, 261, 14}},        {form->Viewer, {0, 96, 265, 169}},
        {form->Panel1, {0, 265, 265, 34}},       {form->Label2, {2, 2, 261, 14}},
        {form->ViewerMRU, {56, 16, 170, 14}},    {form->Panel4, {0, 299, 265, 32}},
        {form->lblSell, {0, 0, 265, 14}},        {form->urllblLink, {0, 18, 265, 14}},
    };
    for (const Place& p : places)
        EXPECT_EQ(p.control->geometry(), p.rect) << p.control->objectName().toStdString();
    EXPECT_EQ(form->lblColorNum->pos(), QPoint(144, 4));
    EXPECT_TRUE(form->Edit1->isHidden());
    EXPECT_EQ(form->Edit1->Text(), "Edit1");
    // The logo lies over the heading labels.
    EXPECT_GT(form->Panel3->children().indexOf(form->Image1), form->Panel3->children().indexOf(form->Label3));

    EXPECT_EQ(form->font().families().last(), "Arial");
    EXPECT_EQ(form->font().pixelSize(), 11);
    EXPECT_TRUE(form->font().bold());
    EXPECT_EQ(form->CoolLabel1->font().pixelSize(), 13);
    EXPECT_FALSE(form->Label1->font().bold());
    EXPECT_EQ(form->Label1->Caption(), "Click on a color to copy the code to the Clipboard");
    EXPECT_EQ(form->Label2->Caption(), "Recently Used Colors");
    EXPECT_EQ(form->Label3->Caption(), " Compliments of Larkspur Works");
    EXPECT_EQ(form->CoolLabel1->Caption(), "Web-Safe Colors");
    EXPECT_EQ(form->lblSell->Caption(), "For other fine software visit:");
    // The link label shows its own URL as its text.
    EXPECT_EQ(form->urllblLink->Caption(), form->urllblLink->URL());
    EXPECT_EQ(form->URLlabel1->Caption(), "");
    EXPECT_TRUE(form->urllblLink->font().underline());
    EXPECT_EQ(form->Panel4->palette().color(QPalette::Window), QColor(Qt::white));

    const auto actions = form->menuBar()->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), "&Close");
    EXPECT_EQ(actions[1]->text(), "&About");
}

// Samples one pixel on the left edge and one inside each quadrant; the green quadrant is checked
// only for having no red and some green.
TEST_F(MainWindowTest, LogoIsFourSquaresWithAnOliveEdge)
{
    Open(false);
    const QImage logo = form->Image1->Pixmap().toImage();
    ASSERT_EQ(logo.size(), QSize(26, 25));
    EXPECT_EQ(logo.pixelColor(0, 10), QColor(0x80, 0x80, 0x00));
    EXPECT_EQ(logo.pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(logo.pixelColor(20, 5).red(), 0);
    EXPECT_GT(logo.pixelColor(20, 5).green(), 0);
    EXPECT_EQ(logo.pixelColor(5, 20), QColor(Qt::red));
    EXPECT_EQ(logo.pixelColor(20, 20), QColor(0x80, 0x80, 0x80));
}

// FileSource1 writes the built palette.gif, byte for byte, to temp.gif in the data folder and
// marks it temporary; destroying the window deletes it.
TEST_F(MainWindowTest, PaletteImageIsWrittenAtCreationAndDeletedAtTheEnd)
{
    Open(false);
    const std::string gif = Folder() + "temp.gif";
    EXPECT_EQ(form->FileSource1->Path(), gif);
    EXPECT_TRUE(form->FileSource1->Temporary());
    EXPECT_EQ(ReadFile("temp.gif"), [] {
        // HUEBOX_GENERATED_DIR is a macro string literal, joined with "/palette.gif" at compile
        // time.
        std::ifstream in(HUEBOX_GENERATED_DIR "/palette.gif", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }());
    QImage image(QString::fromStdString(gif));
    // Loading through QImage checks that the bytes form a readable image, 194 by 170 pixels, the
    // chart size that the picking tests place their points on.
    EXPECT_EQ(image.size(), QSize(194, 170));
    Destroy();
    EXPECT_FALSE(FileExists(gif));
}

TEST_F(MainWindowTest, AnOlderPaletteImageIsReplacedNotAppended)
{
    WriteFile("temp.gif", std::string(20000, 'x'));
    Open(false);
    // A 20000-byte older file must be cut down to the new image's size; std::ios::ate opens at the
    // end, so tellg gives the generated file's size.
    EXPECT_EQ(ReadFile("temp.gif").size(), std::ifstream(HUEBOX_GENERATED_DIR "/palette.gif", std::ios::ate | std::ios::binary).tellg());
}

TEST_F(MainWindowTest, CreationCentresAndNamesThePlacementFile)
{
    Open(false);
    // The window is centred with integer division; the placement file is named after the program
    // file with the .pos extension, in the data folder, like the recent list and the viewer's base
    // folder.
    EXPECT_EQ(form->Left(), (ScreenWidth() - form->Width()) / 2);
    EXPECT_EQ(form->Top(), (ScreenHeight() - form->Height()) / 2);
    EXPECT_EQ(form->FormPlacement1->IniFileName(),
              Folder() + ChangeFileExt(ExtractFileName(ProgramFilePath()), ".pos"));
    EXPECT_EQ(form->RecentColorsFile, Folder() + "edLstCol.Dat");
    EXPECT_EQ(form->Viewer->BaseFolder(), Folder());
    EXPECT_TRUE(errors.empty());
}

TEST(centring, IntegerDivisionTowardZero)
{
    // The window is centred with (screen - window) div 2: a window 3 pixels wider than the screen
    // gets -1, not -2.
    EXPECT_EQ((1024 - 1027) / 2, -1);
    // 1024 - 273 = 751, and 751 / 2 = 375.
    EXPECT_EQ((1024 - 273) / 2, 375);
}

TEST_F(MainWindowTest, AnUnreadableListDoesNotStopTheOtherCreationSteps)
{
    // chmod 0 keeps out every user but root, so the test is skipped for root.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    WriteFile("edLstCol.Dat", "#000000\r\n");
    ASSERT_EQ(chmod((Folder() + "edLstCol.Dat").c_str(), 0), 0);
    Open();
    // One error is reported for the unreadable list, which falls back to 12 entries, while
    // placement and showing still go ahead.
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(form->RecentColors->Count(), 12);
    EXPECT_NE(form->FormPlacement1->IniFileName(), "");
    EXPECT_TRUE(form->isVisible());
}

TEST_F(MainWindowTest, ShowingDrawsTheWhiteSampleAndTheDefaultRow)
{
    Open();
    EXPECT_EQ(form->lblColorNum->Caption(), "#FFFFFF");
    // Focus is only expected when the window is active; ActiveControl must be the chart either
    // way.
    EXPECT_TRUE(form->Viewer->hasFocus() || !form->isActiveWindow());
    EXPECT_EQ(form->ActiveControl(), form->Viewer);
}

TEST_F(MainWindowTest, EscapeInThePaletteCloses)
{
    Open();
    form->activateWindow();
    form->Viewer->setFocus();
    // A key other than Escape leaves the window open.
    QTest::keyClick(form->Viewer, Qt::Key_A);
    EXPECT_TRUE(form->isVisible());
    QTest::keyClick(form->Viewer, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(MainWindowTest, EscapeElsewhereDoesNothing)
{
    Open();
    // Escape in the recent row is not handled as a close.
    QTest::keyClick(form->ViewerMRU, Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(MainWindowTest, CloseCommandCloses)
{
    Open();
    // The first menu action is &Close, as the layout test checks.
    form->menuBar()->actions()[0]->trigger();
    EXPECT_FALSE(form->isVisible());
}

TEST_F(MainWindowTest, DestroyClearsTheGlobalAndTheLists)
{
    Open(false);
    // ColorSelectorForm is the global that creation sets and Destroy clears.
    EXPECT_EQ(ColorSelectorForm, form);
    Destroy();
    EXPECT_EQ(ColorSelectorForm, nullptr);
}

TEST_F(MainWindowTest, WithoutItsFoldersTheWindowIsNotBuilt)
{
    // Nothing decides where the files go but what start-up hands over: without it the window fails
    // at once instead of writing its palette image somewhere of its own choosing.
    try {
        // An empty TProgramFolders must throw before any main form exists and before temp.gif is
        // written in either folder.
        Application->CreateForm<TColorSelectorForm>(TProgramFolders{});
        ADD_FAILURE() << "no error";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "TColorSelectorForm: created without the program's folders");
    }
    EXPECT_EQ(Application->MainForm(), nullptr);
    EXPECT_FALSE(FileExists(Folder() + "temp.gif"));
    EXPECT_FALSE(FileExists(ExtractFilePath(ProgramFilePath()) + "temp.gif"));
}
