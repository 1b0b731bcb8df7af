#include "platform/Accessibility.h"
#include "platform/viewer/HTMLViewerKeyboard.h"
#include "tests/unit/htmlviewer/ViewerFixture.h"

#include <QAccessible>

namespace huebox::testing {
namespace {

class Accessible : public ViewerFixture {
protected:
    // The events told to assistive tools are seen only where a bridge to them runs (the
    // end-to-end scenario on the AT-SPI bus); here the tree itself is read.
    void SetUp() override
    {
        InstallAccessibility();
        ViewerFixture::SetUp();
    }
    QAccessibleInterface* Viewer() const { return QAccessible::queryAccessibleInterface(viewer); }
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
    EXPECT_EQ(grid->rowCount(), 14);
    EXPECT_EQ(grid->columnCount(), 16);
    QAccessibleInterface* wide = grid->cellAt(13, 10);
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->text(QAccessible::Name), "#000000");
    EXPECT_EQ(wide->tableCellInterface()->columnIndex(), 7);
    EXPECT_EQ(wide->tableCellInterface()->columnExtent(), 7);
    EXPECT_EQ(grid->cellAt(13, 14), nullptr);
    // The cell's place on the screen is the hot spot's.
    const html::testing::AreaRect area = html::testing::PaletteArea(20);
    EXPECT_EQ(table->child(20)->rect(), QRect(viewer->mapToGlobal(ImagePoint(area.x1, area.y1)), QSize(11, 11)));
    EXPECT_EQ(table->childAt(table->child(20)->rect().center().x(), table->child(20)->rect().center().y()), table->child(20));
}

TEST_F(Accessible, CellsOfferPressAndFocusActionsThatDoWhatClickAndKeyboardDo)
{
    SetUpPalette();
    Show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QAccessibleInterface* cell = Viewer()->child(100);
    ASSERT_NE(cell->actionInterface(), nullptr);
    EXPECT_TRUE(cell->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    EXPECT_TRUE(cell->actionInterface()->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
    cell->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_TRUE(viewer->hasFocus());
    EXPECT_EQ(viewer->Keyboard().CurrentSpot(), 100);
    EXPECT_TRUE(cell->state().focused);
    EXPECT_TRUE(cell->state().selected);
    EXPECT_FALSE(Viewer()->child(101)->state().focused);
    Viewer()->child(101)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    const std::string code100 = html::testing::PaletteCode(100);
    const std::string code101 = html::testing::PaletteCode(101);
    EXPECT_EQ(events, (Events{"covered " + code100, "covered " + code101, "click " + code101}));
}

TEST_F(Accessible, TheFocusedAndSelectedCellFollowsTheCursor)
{
    SetUpPalette();
    Show();
    TabIn();
    EXPECT_EQ(Viewer()->focusChild(), Viewer()->child(0));
    QTest::keyClick(viewer, Qt::Key_Right);
    QTest::keyClick(viewer, Qt::Key_Down);
    EXPECT_EQ(Viewer()->focusChild(), Viewer()->child(17));
    EXPECT_TRUE(Viewer()->child(17)->state().focused);
    EXPECT_FALSE(Viewer()->child(1)->state().selected);
    EXPECT_EQ(Viewer()->tableInterface()->selectedCells(), QList<QAccessibleInterface*>{Viewer()->child(17)});
    elsewhere->setFocus();
    EXPECT_EQ(Viewer()->focusChild(), nullptr);
    EXPECT_FALSE(Viewer()->child(17)->state().focused);
    EXPECT_TRUE(Viewer()->child(17)->state().selected);
}

TEST_F(Accessible, TheRecentRowIsAListThatRenamesItsItemsWithANewRow)
{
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
    EXPECT_EQ(list->tableInterface(), nullptr);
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
    EXPECT_EQ(sample->role(), QAccessible::StaticText);
    EXPECT_EQ(sample->text(QAccessible::Name), "#FF9966");
    EXPECT_EQ(sample->childCount(), 0);
    Load(html::testing::SamplePageLines("#336699"));
    EXPECT_EQ(sample->text(QAccessible::Name), "#336699");
}

} // namespace
} // namespace huebox::testing
