// Keeping the window above all others, and where the two buttons stand.

#include "CaptionFixture.h"

#include <QGuiApplication>
#include <algorithm>

using namespace huebox;

namespace {

// The window system's request replaced by a log of what was asked, before the buttons are made.
class StayOnTopTest : public CaptionTest {
protected:
    void SetUp() override
    {
        // Set before the base SetUp builds the buttons. With a request in place they come up
        // enabled, while the plain CaptionTest on offscreen has them disabled.
        TFormTopmost::SetStayOnTopRequest([this](QWidget* window, bool on) { requests.emplace_back(window, on); });
        CaptionTest::SetUp();
    }
    void TearDown() override
    {
        // Reverse order: the base tears down first, then the default request comes back, so the
        // lambda holding this is dropped only after the buttons are gone.
        CaptionTest::TearDown();
        TFormTopmost::SetStayOnTopRequest({});
    }
    // One entry per request: the window it was made for, and on or off.
    std::vector<std::pair<QWidget*, bool>> requests;
};

// A pin lying on its side has its point at the left edge: a row that starts with a needle.
bool PointsLeft(const std::vector<std::string>& rows)
{
    // rfind with position 0 only matches at the start, so this is a test for a row that starts
    // with five drawn pixels.
    return std::any_of(rows.begin(), rows.end(), [](const std::string& row) { return row.rfind("#####", 0) == 0; });
}

// A pin pinned down has its point at the bottom: the lowest drawn pixel stands alone in its row,
// at the foot of a needle at least four pixels long.
bool PointsDown(const std::vector<std::string>& rows)
{
    // Walks up from the last row to the lowest row holding a '#'. An empty glyph leaves bottom at
    // -1, which the next check rejects before any row is indexed.
    int bottom = static_cast<int>(rows.size()) - 1;
    while (bottom >= 0 && rows[bottom].find('#') == std::string::npos)
        --bottom;
    // bottom >= 3 makes sure the three rows above exist. Together with the lone pixel they form
    // the four-pixel needle.
    if (bottom < 3 || std::count(rows[bottom].begin(), rows[bottom].end(), '#') != 1)
        return false;
    const std::size_t column = rows[bottom].find('#');
    for (int row = bottom - 3; row < bottom; ++row)
        if (rows[row][column] != '#')
            return false;
    return true;
}

} // namespace

TEST_F(CaptionTest, OffscreenTheButtonAndTheItemAreDisabled)
{
    ASSERT_EQ(QGuiApplication::platformName(), "offscreen");
    EXPECT_FALSE(topmost->Available());
    EXPECT_FALSE(topmost->Button()->isEnabled());
    EXPECT_FALSE(topmost->MenuItem()->isEnabled());
    EXPECT_EQ(topmost->Button()->toolTip(), "Not available on this desktop");
    // Neither the setter nor the menu item takes effect offscreen: the state, both check marks and
    // the window flag all stay off.
    topmost->SetTopmost(true);
    topmost->MenuItem()->trigger();
    EXPECT_FALSE(topmost->Topmost());
    EXPECT_FALSE(topmost->MenuItem()->isChecked());
    EXPECT_FALSE(topmost->Button()->isChecked());
    EXPECT_FALSE(form->windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(StayOnTopTest, ClickTogglesTopmostOnTheShownWindowWithoutMovingIt)
{
    ASSERT_TRUE(topmost->Button()->isEnabled());
    ASSERT_TRUE(topmost->MenuItem()->isEnabled());
    const QRect frame = form->frameGeometry();
    // The button and the menu item each toggle the same state and keep each other's check mark in
    // step.
    topmost->Button()->click();
    EXPECT_TRUE(topmost->Topmost());
    EXPECT_TRUE(topmost->Button()->isChecked());
    EXPECT_TRUE(topmost->MenuItem()->isChecked());
    topmost->MenuItem()->trigger();
    EXPECT_FALSE(topmost->Topmost());
    EXPECT_FALSE(topmost->Button()->isChecked());
    EXPECT_FALSE(topmost->MenuItem()->isChecked());
    // Exactly one request per toggle, both for the form, and nothing else goes to the window
    // system.
    EXPECT_EQ(requests, (std::vector<std::pair<QWidget*, bool>>{{form, true}, {form, false}}));
    Settle();
    EXPECT_TRUE(form->isVisible());
    // Once the events are handled, the window is still shown in the same frame, so going topmost
    // neither hid it nor moved it.
    EXPECT_EQ(form->frameGeometry(), frame);
}

TEST_F(StayOnTopTest, TopmostIsOffAtEveryStartAndIndependentOfTheRollState)
{
    EXPECT_FALSE(topmost->Topmost());
    topmost->SetTopmost(true);
    // Rolling up and down again does not reset the topmost state.
    roller->SetRollUp(true);
    roller->SetRollUp(false);
    EXPECT_TRUE(topmost->Topmost());
    auto* next = new TFormTopmost(form);
    next->Loaded();
    // A second TFormTopmost on the same window starts off even while the first is on, so nothing
    // is carried into a new start.
    EXPECT_FALSE(next->Topmost());
}

TEST_F(StayOnTopTest, PinLiesOnItsSideUntilItIsPinnedDown)
{
    EXPECT_EQ(topmost->Button()->toolTip(), "Always on top");
    const std::vector<std::string> lying = GlyphPixels(topmost->Button());
    EXPECT_TRUE(PointsLeft(lying));
    EXPECT_FALSE(PointsDown(lying));
    topmost->SetTopmost(true);
    const std::vector<std::string> pinned = GlyphPixels(topmost->Button());
    EXPECT_TRUE(PointsDown(pinned));
    EXPECT_FALSE(PointsLeft(pinned));
    // Only the glyph changes with the state; the tooltip stays the same.
    EXPECT_EQ(topmost->Button()->toolTip(), "Always on top");
}

TEST_F(CaptionTest, BothButtonsShareTheMenuBarsRightCornerRollUpRightmost)
{
    QWidget* corner = form->menuBar()->cornerWidget(Qt::TopRightCorner);
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(roller->Button()->parentWidget(), corner);
    EXPECT_EQ(topmost->Button()->parentWidget(), corner);
    // The topmost button ends left of the roll-up button, so roll-up is rightmost.
    EXPECT_LT(topmost->Button()->geometry().right(), roller->Button()->geometry().left());
    // The corner widget's left edge lies right of the window's middle.
    EXPECT_GT(corner->mapTo(form, QPoint(0, 0)).x(), form->width() / 2);
    for (const QToolButton* button : {roller->Button(), topmost->Button()}) {
        EXPECT_EQ(button->iconSize(), QSize(12, 11));
        EXPECT_TRUE(button->isVisible());
    }
}

TEST_F(CaptionTest, ButtonsDoNotMakeTheMenuBarTaller)
{
    QMenuBar bare;
    bare.addAction(QStringLiteral("&Close"));
    // The bare bar holds one item and no corner widget. Equal size hints mean the 12 by 11 buttons
    // fit in the bar's own height.
    EXPECT_EQ(form->menuBar()->sizeHint().height(), bare.sizeHint().height());
}

TEST_F(CaptionTest, RemovedButtonLeavesTheMenuWithoutItsItem)
{
    delete topmost;
    topmost = nullptr;
    // Only the roll-up item and the separator are left, so the destroyed topmost took its own menu
    // item with it.
    EXPECT_EQ(MenuTexts(), (std::vector<std::string>{"Roll up", "-"}));
}
