// Colours from outside the chart and other ways of writing them: paste, the cells' menus, their
// tooltips and descriptions.
#include "MainWindowFixture.h"

#include "platform/controls/Label.h"
#include "platform/viewer/HTMLViewer.h"
#include "platform/viewer/HTMLViewerKeyboard.h"
#include "platform/viewer/HotSpotCommands.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QToolTip>
#include <QtTest/QTest>

using namespace huebox;

namespace {

// Fixture that opens the window and puts the focus on the chart viewer, so each key click in these
// tests goes to the chart's keyboard handling.
class ColourCommandsTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Open() shows the window and processes events by default, so focus and tooltips behave as
        // they do in a visible window.
        Open();
        form->Viewer->setFocus();
    }
    std::string Current() const
    {
        // Returns the target of the spot under the keyboard cursor, or an empty string when
        // CurrentSpot is negative; the index is cast to size_t only after that check.
        const int spot = form->Viewer->Keyboard().CurrentSpot();
        return spot < 0 ? std::string() : form->Viewer->Keyboard().Grid().Spots()[static_cast<std::size_t>(spot)].target;
    }
    static void SetClipboard(const char* text) { QGuiApplication::clipboard()->setText(QString::fromUtf8(text)); }
    static std::string Clipboard() { return QGuiApplication::clipboard()->text().toStdString(); }
    // The command object is found as a child of the given viewer, so the chart and the recent row
    // each answer with their own.
    THotSpotCommands* Commands(THTMLViewer* viewer) const { return viewer->findChild<THotSpotCommands*>(); }
    // The texts of the pop-up menu on show, closed afterwards.
    static QStringList OpenMenuTexts()
    {
        QStringList texts;
        // Only a popup that is a QMenu counts; with none open the list comes back empty, which the
        // menu test catches with ASSERT_FALSE.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return texts;
        for (QAction* action : menu->actions())
            texts << action->text();
        // The popup holds the input while open, so it is closed here to let the next key reach the
        // viewer.
        menu->close();
        return texts;
    }
};

} // namespace

// Paste reads the clipboard with its spaces and newline trimmed, moves the cursor to the chart
// cell nearest the pasted colour and shows the pasted code, the chosen cell and the colour
// difference as a tooltip. Only Return copies and records the cell.
TEST_F(ColourCommandsTest, PasteTakesTheCursorToTheNearestAndReturnCopiesIt)
{
    SetClipboard("  Chocolate \n");
    QTest::keyClick(form->Viewer, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Current(), "#CC6600");
    EXPECT_EQ(form->lblColorNum->Caption(), "#CC6600");
    EXPECT_EQ(QToolTip::text().toStdString(), "#D2691E \u2192 #CC6600, \u0394E 3.1");
    EXPECT_EQ(Clipboard(), "  Chocolate \n") << "a paste copies nothing";
    QTest::keyClick(form->Viewer, Qt::Key_Return);
    EXPECT_EQ(Clipboard(), "#CC6600");
    // "#CC6600" is 7 characters plus CR LF, so the first 9 bytes hold exactly the newest entry of
    // the recent file.
    EXPECT_EQ(ReadFile("edLstCol.Dat").substr(0, 9), "#CC6600\r\n");

    // From the recent row, by Shift+Insert: the chart's cursor moves, and the chart has the focus.
    SetClipboard("rgb(231 227 182)");
    form->ViewerMRU->setFocus();
    // Shift+Insert in the recent row also pastes, but it moves the chart's cursor and gives the
    // focus back to the chart.
    QTest::keyClick(form->ViewerMRU, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(Current(), "#FFFFCC");
    EXPECT_EQ(form->lblColorNum->Caption(), "#FFFFCC");
    EXPECT_TRUE(form->Viewer->hasFocus());
}

// After one valid paste, each text that is not a single colour must leave the cursor, the sample
// label, the clipboard and the recent file as they were; only the tooltip changes.
TEST_F(ColourCommandsTest, NoColourChangesNothing)
{
    SetClipboard("#D2691E");
    QTest::keyClick(form->Viewer, Qt::Key_V, Qt::ControlModifier);
    // Taken after the valid paste, so every failing paste below must leave the file byte for byte
    // the same.
    const std::string recent = ReadFile("edLstCol.Dat");
    // A word that is no colour name, nothing at all, an rgb() with too few parts, and a valid code
    // followed by more text, which must not be read as that code.
    for (const char* text : {"banana", "", "rgb(1, 2)", "#D2691E and more"}) {
        SetClipboard(text);
        QTest::keyClick(form->Viewer, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Current(), "#CC6600") << text;
        EXPECT_EQ(form->lblColorNum->Caption(), "#CC6600") << text;
        EXPECT_EQ(Clipboard(), text);
        EXPECT_EQ(ReadFile("edLstCol.Dat"), recent);
        // *text is false only for the empty string, which chooses the tooltip expected for an
        // empty clipboard.
        EXPECT_TRUE(QToolTip::text().startsWith(*text ? "Not a colour" : "The clipboard holds no text")) << QToolTip::text().toStdString();
    }
}

TEST_F(ColourCommandsTest, CellMenuCopiesInEachNotationAndRecordsTheCode)
{
    // MenuFor builds the commands for a code without opening a menu; an empty caption is the
    // separator between the notations and the other commands.
    const TMenuCommands menu = Commands(form->Viewer)->MenuFor("#00FFFF");
    std::vector<std::string> captions;
    for (const TMenuCommand& command : menu)
        captions.push_back(command.caption);
    EXPECT_EQ(captions, (std::vector<std::string>{"Copy #00FFFF", "Copy #0FF", "Copy rgb(0, 255, 255)", "Copy hsl(180, 100%, 50%)",
                                                  "Copy aqua", "", "&Paste a Colour", "P&ick from Screen"}));
    // The full code is the default item, which is what a click on the cell copies.
    EXPECT_TRUE(menu[0].isDefault);
    menu[4].run();
    EXPECT_EQ(Clipboard(), "aqua");
    // Whatever notation is copied, the recent list and its file record the hex code.
    EXPECT_EQ((*form->RecentColors)[0], "#00FFFF");
    EXPECT_EQ(ReadFile("edLstCol.Dat").substr(0, 9), "#00FFFF\r\n");
    menu[2].run();
    EXPECT_EQ(Clipboard(), "rgb(0, 255, 255)");
    menu[0].run(); // as a click: the code itself
    EXPECT_EQ(Clipboard(), "#00FFFF");
    // Three copies of one code leave the list at 12 entries; a repeated code does not add a new
    // one.
    EXPECT_EQ(form->RecentColors->Count(), 12);
    // No screen to pick from here: the item says why.
    EXPECT_FALSE(menu[7].enabled);
    EXPECT_NE(menu[7].hint.find("offscreen"), std::string::npos) << menu[7].hint;
    const std::string current = Current();
    // P is the key for picking from the screen; with no screen it shows the item's hint as a
    // tooltip and leaves the cursor where it was.
    QTest::keyClick(form->Viewer, Qt::Key_P);
    EXPECT_EQ(QToolTip::text().toStdString(), menu[7].hint) << "P says why it cannot pick";
    EXPECT_EQ(Current(), current);

    // A colour without a name or a short form offers neither (none on the chart lacks #RGB).
    const TMenuCommands recent = Commands(form->ViewerMRU)->MenuFor("#FF9933");
    // Index 4 holds the name for a named colour such as aqua; for this colour its caption is
    // empty.
    EXPECT_EQ(recent[4].caption, "");
}

TEST_F(ColourCommandsTest, MenuKeyOpensTheCellsMenuShiftF10TheWindowsMenu)
{
    // One step right from the first cell reaches #FFFFCC, which the cell menu's first item must
    // name; that menu also carries the window's own commands, such as Roll up.
    QTest::keyClick(form->Viewer, Qt::Key_Right);
    QTest::keyClick(form->Viewer, Qt::Key_Menu);
    const QStringList cell = OpenMenuTexts();
    ASSERT_FALSE(cell.isEmpty());
    EXPECT_EQ(cell.first(), "Copy #FFFFCC");
    EXPECT_TRUE(cell.contains("Roll up")) << cell.join('|').toStdString();
    // Shift+F10 opens the window's menu instead, which starts with Roll up and offers the
    // notations under Copy As.
    QTest::keyClick(form->Viewer, Qt::Key_F10, Qt::ShiftModifier);
    const QStringList window = OpenMenuTexts();
    ASSERT_FALSE(window.isEmpty());
    EXPECT_EQ(window.first(), "Roll up");
    EXPECT_TRUE(window.contains("Copy &As")) << window.join('|').toStdString();
}

TEST_F(ColourCommandsTest, CellsTellTheirContrast)
{
    // Each description gives the contrast ratio with white and with black to one decimal; the
    // recent row also takes a lower-case code. The tooltip puts the code on its first line and the
    // description below it.
    EXPECT_EQ(form->Viewer->HotSpotDescription("#FF66FF"), "contrast 2.4:1 with white, 8.6:1 with black");
    EXPECT_EQ(form->ViewerMRU->HotSpotDescription("#ff0000"), "contrast 4.0:1 with white, 5.3:1 with black");
    EXPECT_EQ(Commands(form->Viewer)->TipFor("#FF66FF"), "#FF66FF\ncontrast 2.4:1 with white, 8.6:1 with black");
}
