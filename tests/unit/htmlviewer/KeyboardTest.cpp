/*
 * Drives the palette viewer from the keyboard with QTest key clicks, then checks three things: the
 * lines the hot-spot handlers write into events, the cell index that Keyboard().CurrentSpot()
 * reports, and which keys fall through to KeyRecordingWindow. Before each test, SetUp lays out the
 * palette page and shows the window. TabIn must run before any keys are sent, because the viewer
 * only takes keys while it has the focus. Cells are numbered row by row, sixteen to a row, so Down
 * adds 16 and index 53 is row 3, column 5.
 */
#include "platform/viewer/HTMLViewerKeyboard.h"
#include "tests/unit/htmlviewer/ViewerFixture.h"

#include <QApplication>
#include <QFocusEvent>

#include <algorithm>
#include <iterator>

namespace huebox::testing {
namespace {

class Keyboard : public ViewerFixture {
protected:
    // The base SetUp runs first so that the window, the viewer and the event handlers exist before
    // the palette page is loaded and shown.
    void SetUp() override
    {
        ViewerFixture::SetUp();
        SetUpPalette();
        Show();
    }
    // Gives the viewer the focus as the Tab key would.
    void TabIn()
    {
        window->activateWindow();
        // hasFocus only becomes true inside the active window, so activation is awaited before the
        // assertion below.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        viewer->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(viewer->hasFocus());
        events.clear();
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(viewer, static_cast<Qt::Key>(key), modifiers); }
    // -1 means no cell is current, as on a page without hot spots.
    int Current() const { return viewer->Keyboard().CurrentSpot(); }
};

TEST_F(Keyboard, TakingTheFocusPutsTheCursorOnTheFirstCellWithoutHoveringIt)
{
    TabIn();
    EXPECT_EQ(Current(), 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(Keyboard, ArrowsHomeEndAndPagesMoveAndEachMoveHoversItsCell)
{
    TabIn();
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    Key(Qt::Key_End);
    Key(Qt::Key_PageDown); // column 15 ends above the empty cells of the last row
    Key(Qt::Key_Home);
    Key(Qt::Key_Right, Qt::KeypadModifier);
    Key(Qt::Key_Left);
    Key(Qt::Key_Left); // at the edge: nothing
    Key(Qt::Key_PageUp);
    Events expected;
    // Trace with 16 cells to a row and 216 cells: 0 Right 1, Down 17, End 31, PageDown 207 (column
    // 15's last cell, in row 12), Home 192, keypad Right 193, Left 192. The second Left at column
    // 0 logs nothing, and PageUp returns to 0.
    for (const int k : {1, 17, 31, 207, 192, 193, 192, 0})
        expected.push_back("covered " + html::testing::PaletteCode(k));
    EXPECT_EQ(events, expected);
}

TEST_F(Keyboard, ReturnEnterAndSpaceDoWhatAClickDoes)
{
    TabIn();
    Key(Qt::Key_Return); // the first cell, not hovered yet: hovered, then clicked
    Key(Qt::Key_Right);
    // The Right before it already hovered cell 1, so Enter from the number pad logs only a click.
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    Key(Qt::Key_Space);
    EXPECT_EQ(events, (Events{"covered #FFFFFF", "click #FFFFFF", "covered #FFFFCC", "click #FFFFCC", "click #FFFFCC"}));
}

TEST_F(Keyboard, EscapeAndShortcutsStillReachTheWindowAndTheKeyHandler)
{
    std::vector<int> typed;
    viewer->OnKeyPress.Set([&](QObject*, char& key) { typed.push_back(key); });
    TabIn();
    // Escape reaches OnKeyPress as character 27. The Control and Shift arrows do not reach it, but
    // all three keys still reach the window.
    Key(Qt::Key_Escape);
    Key(Qt::Key_Right, Qt::ControlModifier);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(typed, (std::vector<int>{27}));
    std::vector<int> keys; // without the modifier keys themselves
    // keyClick with a modifier also presses the modifier key itself, and the window records that
    // press too.
    std::copy_if(window->keys.begin(), window->keys.end(), std::back_inserter(keys),
                 [](int key) { return key != Qt::Key_Control && key != Qt::Key_Shift; });
    EXPECT_EQ(keys, (std::vector<int>{Qt::Key_Escape, Qt::Key_Right, Qt::Key_Down}));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Current(), 0);
}

TEST_F(Keyboard, PointerAndKeyboardShareTheCurrentCell)
{
    TabIn();
    // Image x 67 is column (67-2)/12 = 5 and y 43 is row (43-2)/12 = 3, so the cell is 3*16+5 =
    // 53.
    MoveTo(ImagePoint(7 + 12 * 5, 7 + 12 * 3)); // cell 53
    EXPECT_EQ(Current(), 53);
    Key(Qt::Key_Down);
    EXPECT_EQ(Current(), 69);
    // Pointing into the wide area under column 10, then up: the cell above where it pointed.
    MoveTo(ImagePoint(2 + 12 * 10 + 3, 160));
    // x 125 is column 10 and y 160 would be row 13, past the 216 cells, so the pointer covers
    // black. Up then starts from that column and lands on 12*16+10 = 202.
    Key(Qt::Key_Up);
    EXPECT_EQ(Current(), 202);
    EXPECT_EQ(events, (Events{"covered " + html::testing::PaletteCode(53), "covered " + html::testing::PaletteCode(69),
                              "covered #000000", "covered " + html::testing::PaletteCode(202)}));
    // A keyboard move is not taken back by the check that the pointer has left.
    MoveElsewhere();
    events.clear();
    Key(Qt::Key_Left);
    // The wait gives the pointer-leave check time to run; afterwards HotSpot still names cell 201.
    QTest::qWait(500);
    EXPECT_EQ(viewer->HotSpot(), html::testing::PaletteCode(201));
}

TEST_F(Keyboard, TheRingShowsOnlyWithTheFocusAndOnceTheKeyboardIsUsed)
{
    // The ring's dark line (outer) and light line (inner) left of a cell, or the palette there.
    const auto ringAt = [this](int k) {
        const QImage shot = Grab();
        const html::testing::AreaRect area = html::testing::PaletteArea(k);
        const QPoint dark = ImagePoint(area.x1 - 2, area.y1 + 4);
        return shot.pixel(dark) == qRgb(0, 0, 0) && shot.pixel(dark + QPoint(1, 0)) == qRgb(255, 255, 255);
    };
    const auto plainAt = [this](int k) {
        const QImage shot = Grab();
        const html::testing::AreaRect area = html::testing::PaletteArea(k);
        return shot.pixel(ImagePoint(area.x1 - 2, area.y1 + 4)) == PaletteImagePixel(area.x1 - 2, area.y1 + 4) &&
               shot.pixel(ImagePoint(area.x1 - 1, area.y1 + 4)) == PaletteImagePixel(area.x1 - 1, area.y1 + 4);
    };
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // A mouse focus reason leaves the ring hidden until a key is pressed, unlike the Tab reason
    // that TabIn uses.
    viewer->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(plainAt(0)) << "no ring before a key";
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    EXPECT_TRUE(ringAt(17));
    EXPECT_TRUE(plainAt(1)) << "the ring moved on";
    elsewhere->setFocus();
    EXPECT_TRUE(plainAt(17)) << "no ring without the focus";
    // When the focus comes back by Tab after keys were used, the ring shows again at the cell left
    // current.
    viewer->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(ringAt(17));
    QTest::mousePress(viewer, Qt::LeftButton, Qt::NoModifier, ImagePoint(7, 7));
    EXPECT_TRUE(plainAt(17)) << "a pointer press hides the ring";
    EXPECT_TRUE(plainAt(0));
    // A button left down would hold the pointer for the tests that run after this one.
    QTest::mouseRelease(viewer, Qt::LeftButton, Qt::NoModifier, ImagePoint(7, 7));
}

TEST_F(Keyboard, TheRecentRowMovesLeftAndRightOverItsSwatches)
{
    viewer->setGeometry(56, 16, 170, 14);
    viewer->setMarginWidth(0);
    viewer->setMarginHeight(0);
    viewer->setDefFontName("Courier New");
    const std::vector<std::string> codes = html::testing::DefaultRecentCodes();
    Load(html::testing::RecentRowLines(codes));
    TabIn();
    // The row has twelve swatches. End goes to 11, Left to 10, Up has no row to go to and logs
    // nothing, Space clicks 10, and Home goes to 0.
    Key(Qt::Key_End);
    Key(Qt::Key_Left);
    Key(Qt::Key_Up);
    Key(Qt::Key_Space);
    Key(Qt::Key_Home);
    EXPECT_EQ(events, (Events{"covered " + codes[11], "covered " + codes[10], "click " + codes[10], "covered " + codes[0]}));
    // A new row (a pick elsewhere) keeps the cursor's place.
    std::vector<std::string> picked = codes;
    picked.insert(picked.begin(), "#123456");
    picked.pop_back();
    // The cursor goes to place 1. After the new row loads, that place holds picked[1], the old
    // codes[0], and Return logs a cover before its click, as for a cell not hovered yet.
    Key(Qt::Key_Right);
    Load(html::testing::RecentRowLines(picked));
    events.clear();
    Key(Qt::Key_Return);
    EXPECT_EQ(events, (Events{"covered " + picked[1], "click " + picked[1]}));
}

TEST_F(Keyboard, APageWithoutHotSpotsLeavesTheKeysToTheWindow)
{
    SetUpSample("#FF9966");
    TabIn();
    Key(Qt::Key_Right);
    Key(Qt::Key_Space);
    EXPECT_EQ(window->keys, (std::vector<int>{Qt::Key_Right, Qt::Key_Space}));
    // With no hot spots, no cell is current and both keys fall through to the window.
    EXPECT_EQ(Current(), -1);
}

} // namespace
} // namespace huebox::testing
