// The binding the build generates from a window's description: typed fields filled from the window's
// objects, and every event the description assigns connected to the window's handler of that name.
// (That a handler the class lacks does not compile is checked by platform.binding.renamed_handler.)
#include "tests/unit/platform/BoundForm.h"

#include "platform/controls/CaptionButtons.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/forms/Menu.h"
#include "platform/viewer/HTMLViewer.h"

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

namespace huebox {

void TBoundForm::FormCreate(QObject* sender)
{
    calls.push_back("FormCreate " + sender->objectName().toStdString());
    // True only when all six fields are already filled while the window's creation handler runs.
    fieldsAtCreate = Menu1 && Item1 && Panel1 && Label1 && Viewer && Roller;
}

void TBoundForm::Clicked(QObject* sender) { calls.push_back("Clicked " + sender->objectName().toStdString()); }

void TBoundForm::KeyTyped(QObject* sender, char& key)
{
    calls.push_back("KeyTyped " + sender->objectName().toStdString() + " " + key);
    // The typed character is logged after a space, then zeroed through the reference.
    key = 0;
}

void TBoundForm::ViewerHotSpotClick(QObject* sender, const std::string& target, bool& handled)
{
    calls.push_back("ViewerHotSpotClick " + sender->objectName().toStdString() + " " + target);
    // Set through the reference, so the caller that raised the event sees it, as the test checks.
    handled = true;
}

void TBoundForm::RollerChanged(QObject* sender, bool rollUp)
{
    calls.push_back("RollerChanged " + sender->objectName().toStdString() + (rollUp ? " up" : " down"));
}

std::string TBoundForm::DescriptionResource() const { return BOUND_FORM_DESCRIPTION; }

namespace {

TEST(binding, FieldsHoldTheDescribedObjectsByTheirClasses)
{
    TBoundForm form;
    form.Create();
    EXPECT_TRUE(form.fieldsAtCreate);
    EXPECT_EQ(form.Menu1, form.Menu());
    // Item1 is the first of Menu1's items, and Menu1 is the window's own menu.
    EXPECT_EQ(form.Item1, form.Menu1->Items().value(0));
    // The field keeps the description's nesting: the label sits in the panel.
    EXPECT_EQ(form.Label1->parentWidget(), form.Panel1);
    EXPECT_EQ(form.Label1->Caption(), "label");
    EXPECT_EQ(form.Viewer->objectName(), "Viewer");
    EXPECT_EQ(form.Roller->objectName(), "Roller");
}

TEST(binding, EachAssignedEventReachesItsHandlerWithItsSender)
{
    TBoundForm form;
    form.Create();
    // Each event is raised directly on its object, except the key, which is sent to the label as a
    // real key click once the window is exposed.
    form.Item1->Action()->trigger();
    form.Label1->OnClick(form.Label1);
    bool handled = false;
    form.Viewer->OnHotSpotClick(form.Viewer, "#FF9966", handled);
    EXPECT_TRUE(handled);
    form.Roller->OnRollerChanged(form.Roller, true);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::keyClick(form.Label1, Qt::Key_Q);
    // FormCreate comes first from Create. The key typed into the label arrives with the window as
    // its sender, as the lower-case character of the key.
    EXPECT_EQ(form.calls, (std::vector<std::string>{"FormCreate BoundForm", "Clicked Item1", "Clicked Label1",
                                                    "ViewerHotSpotClick Viewer #FF9966", "RollerChanged Roller up",
                                                    "KeyTyped BoundForm q"}));
}

} // namespace
} // namespace huebox
