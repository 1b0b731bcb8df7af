/*
 * Checks the accessibility tree the viewer exposes for each kind of page. The palette page appears
 * as a table of 216 cells named by their codes, the recent-colours row as a list, and a page
 * without hot spots as static text. The tests read the interfaces directly through QAccessible,
 * without any platform bridge. Around and ExpectNoCell probe every index at and beyond the edges
 * of the grid. The fixture's recorded "covered" and "click" events show that the accessible
 * actions behave like the pointer and the keyboard.
 */
#include "platform/Accessibility.h"
#include "platform/viewer/HTMLViewerKeyboard.h"
#include "tests/unit/htmlviewer/ViewerFixture.h"

#include <QAccessible>

#include <algorithm>
#include <climits>
#include <vector>

namespace huebox::testing {
namespace {

// Indices around a range of n: far below, just below, all of it, just past it, far past it.
std::vector<int> Around(int n)
{
    // For n = 14 this yields INT_MIN, -1000, -3 through 16, 1000 and INT_MAX, which is 24 indices.
    // The extremes check that no index arithmetic overflows.
    std::vector<int> indices{INT_MIN, -1000};
    for (int i = -3; i < n + 3; ++i)
        indices.push_back(i);
    indices.insert(indices.end(), {1000, INT_MAX});
    return indices;
}

// What a cell that is nowhere answers: nothing, everywhere.
void ExpectNoCell(QAccessibleInterface* cell, QAccessibleInterface* table, int row, int column)
{
    SCOPED_TRACE(::testing::Message() << "row " << row << ", column " << column);
    ASSERT_NE(cell, nullptr); // Qt's bridge reads it without looking
    // Even a cell at no position must answer every call with an empty or negative value.
    EXPECT_FALSE(cell->isValid());
    EXPECT_TRUE(cell->state().invalid);
    EXPECT_TRUE(cell->text(QAccessible::Name).isEmpty());
    EXPECT_TRUE(cell->rect().isEmpty());
    EXPECT_EQ(cell->childCount(), 0);
    EXPECT_EQ(cell->child(0), nullptr);
    EXPECT_EQ(cell->actionInterface(), nullptr);
    // The table must not count this cell among its children.
    EXPECT_EQ(table->indexOfChild(cell), -1);
    QAccessibleTableCellInterface* place = cell->tableCellInterface();
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->rowIndex(), -1);
    EXPECT_EQ(place->columnIndex(), -1);
    EXPECT_EQ(place->rowExtent(), 0);
    EXPECT_EQ(place->columnExtent(), 0);
    EXPECT_FALSE(place->isSelected());
    EXPECT_TRUE(place->rowHeaderCells().isEmpty());
    EXPECT_TRUE(place->columnHeaderCells().isEmpty());
    // The cell that is nowhere still points back to the table it was asked from, including when
    // the question came through a cell's empty nested table.
    EXPECT_EQ(place->table(), table);
}

class Accessible : public ViewerFixture {
protected:
    // The events told to assistive tools are seen only where a bridge to them runs (the
    // end-to-end scenario on the AT-SPI bus); here the tree itself is read.
    void SetUp() override
    {
        // Runs before ViewerFixture::SetUp, so the installation is already in place for everything
        // that SetUp creates.
        InstallAccessibility();
        ViewerFixture::SetUp();
    }
    QAccessibleInterface* Viewer() const { return QAccessible::queryAccessibleInterface(viewer); }
    // Activates the window and waits for it, gives the viewer focus as a Tab would, then clears
    // events so a test sees only what follows.
    void TabIn()
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        viewer->setFocus(Qt::TabFocusReason);
        events.clear();
    }
};

TEST_F(Accessible, ThePaletteIsATableOfItsCellsNamedByTheirCodes)
{
    SetUpPalette();
    Show();
    QAccessibleInterface* table = Viewer();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    // One child per palette area, in the same order as PaletteCode.
    ASSERT_EQ(table->childCount(), 216);
    for (int k = 0; k < 216; ++k) {
        QAccessibleInterface* cell = table->child(k);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name).toStdString(), html::testing::PaletteCode(k));
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->parent(), table);
        EXPECT_EQ(table->indexOfChild(cell), k);
    }
    QAccessibleTableInterface* grid = table->tableInterface();
    ASSERT_NE(grid, nullptr);
    // 216 areas at 16 per row fill 13 rows and 8 cells of a 14th row. The last of those cells is
    // wide.
    EXPECT_EQ(grid->rowCount(), 14);
    EXPECT_EQ(grid->columnCount(), 16);
    // Area 215 sits in column 215 % 16 = 7 and runs from x 86 to 166. It therefore covers grid
    // columns 7 to 13, so asking for column 10 returns it with index 7 and extent 7.
    QAccessibleInterface* wide = grid->cellAt(13, 10);
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->text(QAccessible::Name), "#000000");
    EXPECT_EQ(wide->tableCellInterface()->columnIndex(), 7);
    EXPECT_EQ(wide->tableCellInterface()->columnExtent(), 7);
    // Column 14 lies past the wide cell, so no cell is there.
    EXPECT_FALSE(grid->cellAt(13, 14)->isValid());
    // The cell's place on the screen is the hot spot's.
    const html::testing::AreaRect area = html::testing::PaletteArea(20);
    // Area 20 is row 1, column 4, so its corner is at image point (50, 14). Both corners are
    // included, which makes the cell 11 by 11 pixels.
    EXPECT_EQ(table->child(20)->rect(), QRect(viewer->mapToGlobal(ImagePoint(area.x1, area.y1)), QSize(11, 11)));
    // Hit testing at the cell's centre must find the same cell that reported this rectangle.
    EXPECT_EQ(table->childAt(table->child(20)->rect().center().x(), table->child(20)->rect().center().y()), table->child(20));
}

TEST_F(Accessible, CellsOfferPressAndFocusActionsThatDoWhatClickAndKeyboardDo)
{
    SetUpPalette();
    Show();
    // The window is made active first so that the focus action can actually give the viewer
    // keyboard focus.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QAccessibleInterface* cell = Viewer()->child(100);
    ASSERT_NE(cell->actionInterface(), nullptr);
    EXPECT_TRUE(cell->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    EXPECT_TRUE(cell->actionInterface()->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
    // The focus action focuses the viewer and moves the keyboard cursor to spot 100, so cell 100
    // becomes both focused and selected.
    cell->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_TRUE(viewer->hasFocus());
    EXPECT_EQ(viewer->Keyboard().CurrentSpot(), 100);
    EXPECT_TRUE(cell->state().focused);
    EXPECT_TRUE(cell->state().selected);
    EXPECT_FALSE(Viewer()->child(101)->state().focused);
    Viewer()->child(101)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    const std::string code100 = html::testing::PaletteCode(100);
    const std::string code101 = html::testing::PaletteCode(101);
    // The "covered" event for 100 comes from the focus action. Pressing 101 then reports it as
    // covered before reporting the click.
    EXPECT_EQ(events, (Events{"covered " + code100, "covered " + code101, "click " + code101}));
}

TEST_F(Accessible, TheFocusedAndSelectedCellFollowsTheCursor)
{
    SetUpPalette();
    Show();
    TabIn();
    // Tabbing in puts the cursor on the first cell.
    EXPECT_EQ(Viewer()->focusChild(), Viewer()->child(0));
    QTest::keyClick(viewer, Qt::Key_Right);
    QTest::keyClick(viewer, Qt::Key_Down);
    // Right moves from 0 to 1, and Down adds a row of 16, giving 17.
    EXPECT_EQ(Viewer()->focusChild(), Viewer()->child(17));
    EXPECT_TRUE(Viewer()->child(17)->state().focused);
    EXPECT_FALSE(Viewer()->child(1)->state().selected);
    EXPECT_EQ(Viewer()->tableInterface()->selectedCells(), QList<QAccessibleInterface*>{Viewer()->child(17)});
    // When focus leaves, the viewer has no focused child, but cell 17 stays selected: selection
    // follows the cursor, not the focus.
    elsewhere->setFocus();
    EXPECT_EQ(Viewer()->focusChild(), nullptr);
    EXPECT_FALSE(Viewer()->child(17)->state().focused);
    EXPECT_TRUE(Viewer()->child(17)->state().selected);
}

// A screen reader may ask anything: each table and cell question, over a range wider than the
// table on every side, gets a cell that is there, the cell that is nowhere, -1, false or nothing.
TEST_F(Accessible, EveryQuestionInAndAroundTheTableHasAnAnswer)
{
    SetUpPalette();
    Show();
    QAccessibleInterface* table = Viewer();
    QAccessibleTableInterface* grid = table->tableInterface();
    ASSERT_NE(grid, nullptr);
    const int rows = grid->rowCount();
    const int columns = grid->columnCount();
    ASSERT_EQ(rows, 14);
    ASSERT_EQ(columns, 16);
    int filled = 0;
    for (const int row : Around(rows)) {
        for (const int column : Around(columns)) {
            QAccessibleInterface* cell = grid->cellAt(row, column);
            // An index outside 0..rows-1 or 0..columns-1 must come back as the cell that is
            // nowhere.
            const bool inside = row >= 0 && row < rows && column >= 0 && column < columns;
            // The last row ends in a wide cell over columns 7 to 13; 14 and 15 are empty.
            if (!inside || (row == 13 && column >= 14)) {
                ExpectNoCell(cell, table, row, column);
                continue;
            }
            ++filled;
            ASSERT_NE(cell, nullptr) << row << "," << column;
            ASSERT_TRUE(cell->isValid());
            QAccessibleTableCellInterface* place = cell->tableCellInterface();
            ASSERT_NE(place, nullptr);
            // Any position a cell spans must return that cell, so the wide cell answers for each
            // of columns 7 to 13.
            EXPECT_TRUE(place->rowIndex() <= row && row < place->rowIndex() + place->rowExtent()) << row << "," << column;
            EXPECT_TRUE(place->columnIndex() <= column && column < place->columnIndex() + place->columnExtent())
                << row << "," << column;
            EXPECT_GE(table->indexOfChild(cell), 0);
        }
    }
    // Of the 224 grid positions, only the two empty ones at the end of the last row have no cell.
    EXPECT_EQ(filled, 14 * 16 - 2);
    // Around(16) covers both the row and column ranges. Whole rows and columns can never be
    // selected or described.
    for (const int line : Around(std::max(rows, columns))) {
        EXPECT_TRUE(grid->rowDescription(line).isEmpty());
        EXPECT_TRUE(grid->columnDescription(line).isEmpty());
        EXPECT_FALSE(grid->isRowSelected(line));
        EXPECT_FALSE(grid->isColumnSelected(line));
        EXPECT_FALSE(grid->selectRow(line));
        EXPECT_FALSE(grid->selectColumn(line));
        EXPECT_FALSE(grid->unselectRow(line));
        EXPECT_FALSE(grid->unselectColumn(line));
    }
    for (const int index : Around(table->childCount())) {
        QAccessibleInterface* cell = table->child(index);
        // Around(216) reaches past both ends of the child list, where the answer must be null.
        if (index < 0 || index >= 216) {
            EXPECT_EQ(cell, nullptr) << index;
            continue;
        }
        ASSERT_NE(cell, nullptr);
        // Anything but its own actions does nothing; a cell is a table of nothing.
        cell->actionInterface()->doAction(QStringLiteral("no such action"));
        EXPECT_TRUE(cell->actionInterface()->keyBindingsForAction(QStringLiteral("no such action")).isEmpty());
        EXPECT_EQ(cell->child(index), nullptr);
        EXPECT_EQ(cell->childAt(INT_MIN, INT_MAX), nullptr);
        QAccessibleTableInterface* nothing = cell->tableInterface();
        ASSERT_NE(nothing, nullptr);
        EXPECT_EQ(nothing->rowCount(), 0);
        EXPECT_EQ(nothing->columnCount(), 0);
        EXPECT_EQ(nothing->selectedCellCount(), 0);
        // Only every 50th cell (0, 50, 100, 150, 200) probes its nested empty table, keeping the
        // run short.
        if (index % 50 == 0)
            for (const int line : Around(3))
                ExpectNoCell(nothing->cellAt(line, 0), table, line, 0);
    }
    // None of the questions above, nor the unknown action, moved the cursor or produced a click.
    EXPECT_TRUE(events.empty());
    // Hit tests at extreme or negative screen points must find nothing and must not overflow.
    for (const QPoint far : {QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX), QPoint(INT_MIN, INT_MAX), QPoint(-1, -1)})
        EXPECT_EQ(table->childAt(far.x(), far.y()), nullptr);
}

// The table's selection is the keyboard cursor's cell: one cell, never a row or a column.
TEST_F(Accessible, TheTablesSelectionIsTheCursorsCell)
{
    SetUpPalette();
    Show();
    QAccessibleInterface* table = Viewer();
    QAccessibleTableInterface* grid = table->tableInterface();
    // Nothing is selected until the cursor has been placed.
    EXPECT_EQ(grid->selectedCellCount(), 0);
    EXPECT_TRUE(grid->selectedCells().isEmpty());
    // The cursor is moved directly, without focus, and the selection still follows it.
    viewer->Keyboard().MoveToSpot(100);
    ASSERT_EQ(grid->selectedCellCount(), 1);
    EXPECT_EQ(grid->selectedCells(), QList<QAccessibleInterface*>{table->child(100)});
    EXPECT_TRUE(table->child(100)->tableCellInterface()->isSelected());
    EXPECT_FALSE(table->child(101)->tableCellInterface()->isSelected());
    const int row = table->child(100)->tableCellInterface()->rowIndex();
    const int column = table->child(100)->tableCellInterface()->columnIndex();
    // Reaching the same cell by its row and column gives the same selected answer.
    EXPECT_TRUE(grid->cellAt(row, column)->tableCellInterface()->isSelected());
    EXPECT_EQ(grid->selectedRowCount(), 0);
    EXPECT_EQ(grid->selectedColumnCount(), 0);
    EXPECT_FALSE(grid->isRowSelected(row));
}

TEST_F(Accessible, TheRecentRowIsAListThatRenamesItsItemsWithANewRow)
{
    // The viewer gets the size of the recent-colours strip before the row is loaded.
    viewer->setGeometry(56, 16, 170, 14);
    std::vector<std::string> codes = html::testing::DefaultRecentCodes();
    Load(html::testing::RecentRowLines(codes));
    Show();
    QAccessibleInterface* list = Viewer();
    EXPECT_EQ(list->role(), QAccessible::List);
    ASSERT_EQ(list->childCount(), 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(list->child(i)->role(), QAccessible::ListItem);
        EXPECT_EQ(list->child(i)->text(QAccessible::Name).toStdString(), codes[static_cast<std::size_t>(i)]);
    }
    // A list offers neither a table interface nor, below, table-cell interfaces on its items.
    EXPECT_EQ(list->tableInterface(), nullptr);
    for (const int index : Around(12)) {
        if (index < 0 || index >= 12) {
            EXPECT_EQ(list->child(index), nullptr) << index;
            continue;
        }
        EXPECT_EQ(list->child(index)->tableCellInterface(), nullptr);
        EXPECT_EQ(list->child(index)->tableInterface(), nullptr);
    }
    // A new code is pushed to the front and the last one is dropped. The interface fetched before
    // the reload must then report the new names.
    codes.insert(codes.begin(), "#123456");
    codes.pop_back();
    Load(html::testing::RecentRowLines(codes));
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), "#123456");
    EXPECT_EQ(list->child(11)->text(QAccessible::Name).toStdString(), codes[11]);
}

TEST_F(Accessible, APageWithoutHotSpotsIsALabelReadingItsText)
{
    SetUpSample("#FF9966");
    Show();
    QAccessibleInterface* sample = Viewer();
    // Without hot spots the whole page is one static text, named by the text it shows.
    EXPECT_EQ(sample->role(), QAccessible::StaticText);
    EXPECT_EQ(sample->text(QAccessible::Name), "#FF9966");
    EXPECT_EQ(sample->childCount(), 0);
    for (const int index : Around(1))
        EXPECT_EQ(sample->child(index), nullptr) << index;
    EXPECT_EQ(sample->tableInterface(), nullptr);
    // Loading another sample page renames the same interface.
    Load(html::testing::SamplePageLines("#336699"));
    EXPECT_EQ(sample->text(QAccessible::Name), "#336699");
}

} // namespace
} // namespace huebox::testing
