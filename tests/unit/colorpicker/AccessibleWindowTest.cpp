// The main window as a screen reader sees it: every control named, the palette and the recent row
// with one element per colour, the caption buttons as toggle buttons, the links as links, and the
// hidden clipboard edit nowhere; the window's menu from the keyboard.
#include "MainWindowFixture.h"

#include "platform/Accessibility.h"
#include "platform/controls/CaptionButtons.h"
#include "platform/controls/URLLabel.h"
#include "platform/viewer/HTMLViewer.h"
#include "platform/viewer/HTMLViewerKeyboard.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QtTest/QTest>

#include <functional>

using namespace huebox;

namespace {

// Every element of the tree below `root`, depth first.
std::vector<QAccessibleInterface*> Tree(QAccessibleInterface* root)
{
    std::vector<QAccessibleInterface*> all;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        all.push_back(node);
        for (int i = 0; i < node->childCount(); ++i)
            if (QAccessibleInterface* child = node->child(i))
                walk(child);
    };
    walk(root);
    return all;
}

QAccessibleInterface* Find(const std::vector<QAccessibleInterface*>& tree, QAccessible::Role role, const QString& name)
{
    for (QAccessibleInterface* node : tree)
        if (node->role() == role && node->text(QAccessible::Name) == name)
            return node;
    return nullptr;
}

class AccessibleWindow : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        InstallAccessibility();
    }
    QAccessibleInterface* Root() const { return QAccessible::queryAccessibleInterface(form); }
};

} // namespace

TEST_F(AccessibleWindow, EveryControlIsThereNamedAndTheHiddenEditIsNot)
{
    Open();
    const std::vector<QAccessibleInterface*> tree = Tree(Root());
    for (QAccessibleInterface* node : tree)
        EXPECT_NE(node->role(), QAccessible::EditableText) << node->text(QAccessible::Name).toStdString();

    QAccessibleInterface* palette = Find(tree, QAccessible::Table, "Web-Safe Colors");
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->childCount(), 216);
    EXPECT_EQ(palette->child(8)->text(QAccessible::Name), "#FFCC99");
    QAccessibleInterface* row = Find(tree, QAccessible::List, "Recently Used Colors");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->childCount(), 12);
    EXPECT_EQ(row->child(1)->text(QAccessible::Name), "#ff00FF");
    QAccessibleInterface* sample = Find(tree, QAccessible::StaticText, "#FFFFFF");
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->text(QAccessible::Description), "Color sample");

    QAccessibleInterface* home = Find(tree, QAccessible::Link, form->urllblLink->text());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->text(QAccessible::Description), form->urllblLink->url());
    EXPECT_TRUE(home->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    EXPECT_NE(Find(tree, QAccessible::Link, form->URLlabel1->text().trimmed()), nullptr);

    // Toggles: the kind of toggle Qt's AT-SPI bridge passes on with its state, on or off.
    QAccessibleInterface* roll = Find(tree, QAccessible::CheckBox, "Roll up");
    QAccessibleInterface* pin = Find(tree, QAccessible::CheckBox, "Always on top");
    ASSERT_NE(roll, nullptr);
    ASSERT_NE(pin, nullptr);
    EXPECT_TRUE(roll->state().checkable);
    EXPECT_FALSE(roll->state().checked);
    EXPECT_TRUE(pin->state().checkable);
    EXPECT_FALSE(pin->state().checked);
    // The offscreen platform has no window manager to keep a window above: the pin keeps its name
    // and tells why it does nothing.
    EXPECT_TRUE(pin->state().disabled);
    EXPECT_EQ(pin->text(QAccessible::Description), "Not available on this desktop");
    EXPECT_EQ(pin->parent(), Root());
    EXPECT_EQ(Root()->child(Root()->indexOfChild(pin)), pin);
}

TEST_F(AccessibleWindow, CaptionButtonsTellTheirStateAndNameWhatAPressDoes)
{
    TFormTopmost::SetStayOnTopRequest([](QWidget*, bool) {});
    Open();
    form->FormRoller1->SetAnimate(false);
    QAccessibleInterface* pin = QAccessible::queryAccessibleInterface(form->FormTopmost->Button());
    QAccessibleInterface* roll = QAccessible::queryAccessibleInterface(form->FormRoller1->Button());
    pin->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(form->FormTopmost->Topmost());
    EXPECT_TRUE(pin->state().checked);
    roll->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(form->FormRoller1->RollUp());
    EXPECT_TRUE(roll->state().checked);
    EXPECT_EQ(roll->text(QAccessible::Name), "Roll down");
    TFormTopmost::SetStayOnTopRequest({});
}

TEST_F(AccessibleWindow, PickingByKeyboardCopiesAndAddsToTheRecentRow)
{
    Open();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    form->Viewer->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form->Viewer, Qt::Key_Down);
    QTest::keyClick(form->Viewer, Qt::Key_Right);
    EXPECT_EQ(form->lblColorNum->Caption(), "#FF9900");
    QTest::keyClick(form->Viewer, Qt::Key_Return);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "#FF9900");
    EXPECT_EQ((*form->RecentColors)[0], "#FF9900");
    // The recent row, reached with Tab: End and Space copy its last colour.
    form->ViewerMRU->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form->ViewerMRU, Qt::Key_End);
    EXPECT_EQ(form->lblColorNum->Caption(), "#6600FF");
    QTest::keyClick(form->ViewerMRU, Qt::Key_Space);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "#6600FF");
    EXPECT_EQ((*form->RecentColors)[0], "#FF9900") << "a recent colour is not added again";
    // Escape from the palette still closes.
    form->Viewer->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form->Viewer, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(AccessibleWindow, MenuKeyAndShiftF10OpenTheWindowMenuFromTheViewersAndTheMenuBar)
{
    Open();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    QMenu* menu = form->FormRoller1->WindowMenu();
    ASSERT_NE(menu, nullptr);
    const auto opensWith = [&](QWidget* target, int key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
        const bool open = menu->isVisible();
        menu->hide();
        return open;
    };
    form->Viewer->setFocus(Qt::TabFocusReason);
    // On a viewer the Menu key opens the colour's own menu instead, which ends with these items.
    EXPECT_FALSE(opensWith(form->Viewer, Qt::Key_Menu, Qt::NoModifier));
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    EXPECT_TRUE(opensWith(form->Viewer, Qt::Key_F10, Qt::ShiftModifier));
    EXPECT_TRUE(opensWith(form->ViewerMRU, Qt::Key_F10, Qt::ShiftModifier));
    EXPECT_TRUE(opensWith(form->menuBar(), Qt::Key_Menu, Qt::NoModifier));
    EXPECT_FALSE(opensWith(form->Viewer, Qt::Key_F10, Qt::NoModifier));
    EXPECT_EQ(menu->actions().constFirst()->text(), "Roll up");
}
