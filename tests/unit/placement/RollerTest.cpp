// Rolling the window up to its menu bar and down again.

#include "CaptionFixture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QWindow>
#include <algorithm>

using namespace huebox;

namespace {

// The heights the window passes through.
class HeightLog : public QObject {
public:
    // Watches the window's own events from construction on and records its height at every resize.
    explicit HeightLog(QWidget* window) { window->installEventFilter(this); }
    std::vector<int> heights;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            heights.push_back(static_cast<QWidget*>(watched)->height());
        // Returns false so the resize still reaches the window.
        return false;
    }
};

// How many pixels of each row are drawn.
std::vector<int> RowWidths(const std::vector<std::string>& rows)
{
    std::vector<int> widths;
    for (const auto& row : rows)
        widths.push_back(static_cast<int>(std::count(row.begin(), row.end(), '#')));
    return widths;
}

} // namespace

TEST_F(CaptionTest, RollUpKeepsTheMenuBarAndTwoPixelsBelowIt)
{
    // The frame's top-left corner must not move during a roll-up.
    const QPoint corner = form->frameGeometry().topLeft();
    roller->Button()->click();
    Settle();
    EXPECT_TRUE(roller->RollUp());
    // RemainHeight is 2 by default, so two pixels of the client area stay below the menu bar.
    EXPECT_EQ(form->height(), form->menuBar()->height() + 2);
    EXPECT_EQ(form->ClientArea()->height(), 2);
    EXPECT_EQ(form->frameGeometry().topLeft(), corner);
    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_EQ(roller->Button()->toolTip(), "Roll down");
    EXPECT_EQ(roller->MenuItem()->text(), "Roll down");
}

TEST_F(CaptionTest, RollDownGivesBackTheHeightFromBefore)
{
    const int before = form->height();
    // A roll-up pins the minimum and maximum heights to the rolled height, so the roll-down must
    // give back both limits.
    const int minimum = form->minimumHeight();
    const int maximum = form->maximumHeight();
    roller->SetRollUp(true);
    roller->SetRollUp(false);
    Settle();
    EXPECT_FALSE(roller->RollUp());
    EXPECT_EQ(form->height(), before);
    EXPECT_EQ(form->ClientArea()->height(), kClient.height() - form->menuBar()->height());
    EXPECT_EQ(form->minimumHeight(), minimum);
    EXPECT_EQ(form->maximumHeight(), maximum);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_EQ(roller->Button()->toolTip(), "Roll up");
    EXPECT_EQ(roller->MenuItem()->text(), "Roll up");
}

TEST_F(CaptionTest, LateAnswerToARollDownStepIsNotTakenForTheWindowsHeight)
{
    const int before = form->height();
    roller->SetRollUp(true);
    const int rolled = form->height();
    roller->SetRollUp(false);
    // An X11 window manager still answering the roll-down's animation: the window reads for a
    // moment as high as its next to last step when the next roll-up starts.
    const int step = rolled + (before - rolled) * 7 / 8;
    // Resizes through the native window, as a window manager's late answer would, rather than
    // through the widget.
    form->windowHandle()->resize(form->width(), step);
    Settle();
    ASSERT_EQ(form->height(), step);
    roller->SetRollUp(true);
    roller->SetRollUp(false);
    Settle();
    EXPECT_EQ(form->height(), before);
}

TEST_F(CaptionTest, HeightTheUserGaveSinceTheLastRollIsTheOneGivenBack)
{
    roller->SetRollUp(true);
    roller->SetRollUp(false);
    // A height given after the last roll-down, like a user's drag, becomes the height that the
    // next roll-down gives back.
    form->windowHandle()->resize(form->width(), 300);
    Settle();
    roller->SetRollUp(true);
    roller->SetRollUp(false);
    Settle();
    EXPECT_EQ(form->height(), 300);
}

TEST_F(CaptionTest, RolledUpHeightCannotBeChangedButTheWidthCan)
{
    roller->SetRollUp(true);
    const int rolled = form->height();
    EXPECT_EQ(form->minimumHeight(), rolled);
    EXPECT_EQ(form->maximumHeight(), rolled);
    // Both the height and the width are asked for; only the width may change while rolled up.
    form->resize(400, 500);
    Settle();
    EXPECT_EQ(form->height(), rolled);
    EXPECT_EQ(form->width(), 400);
}

TEST_F(CaptionTest, HeightChangesInAnimateSpeedSteps)
{
    const int from = form->height();
    const int to = form->menuBar()->height() + 2;
    HeightLog log(form);
    roller->SetRollUp(true);
    Settle();
    // AnimateSpeed defaults to 8, so a roll-up takes eight resizes.
    ASSERT_EQ(log.heights.size(), 8u);
    EXPECT_TRUE(std::is_sorted(log.heights.rbegin(), log.heights.rend()));
    EXPECT_EQ(std::adjacent_find(log.heights.begin(), log.heights.end()), log.heights.end()) << "no step repeats";
    // The first step moves an eighth of the way: from 350 to 30 it would be 350 + (-320) / 8 =
    // 310.
    EXPECT_EQ(log.heights.front(), from + (to - from) / 8);
    EXPECT_EQ(log.heights.back(), to);
}

TEST_F(CaptionTest, WithoutAnimationTheHeightChangesAtOnce)
{
    roller->SetAnimate(false);
    HeightLog log(form);
    roller->SetRollUp(true);
    Settle();
    // With animation off there is one resize, straight to the rolled height.
    EXPECT_EQ(log.heights, std::vector<int>{form->menuBar()->height() + 2});
}

TEST_F(CaptionTest, RequestForTheStateInForceIsIgnored)
{
    const int before = form->height();
    // The window is already rolled down, so this request changes nothing and reports nothing.
    roller->SetRollUp(false);
    EXPECT_TRUE(changes.empty());
    roller->SetRollUp(true);
    roller->SetRollUp(true);
    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_NE(form->height(), before);
}

TEST_F(CaptionTest, SecondRequestDuringAChangeIsIgnored)
{
    std::vector<bool> changingAtSecondClick;
    // Runs among the pending events of the first step.
    QMetaObject::invokeMethod(
        form,
        [this, &changingAtSecondClick] {
            // The second click comes while the first roll-up is still under way; the roller must
            // ignore it, so only one change is reported and the roll-up completes.
            changingAtSecondClick.push_back(roller->Changing());
            roller->Button()->click();
        },
        Qt::QueuedConnection);
    roller->Button()->click();
    Settle();
    EXPECT_EQ(changingAtSecondClick, std::vector<bool>{true});
    EXPECT_TRUE(roller->RollUp());
    EXPECT_FALSE(roller->Changing());
    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_EQ(form->height(), form->menuBar()->height() + 2);
}

TEST_F(CaptionTest, HandlerOfTheChangeMayAskForTheNextOne)
{
    // The handler asks for a roll-down from inside the roll-up's report; both changes must happen
    // and the original height must come back.
    roller->OnRollerChanged.Set([this](QObject*, bool rollUp) {
        changes.push_back(rollUp);
        if (rollUp)
            roller->SetRollUp(false);
    });
    const int before = form->height();
    roller->SetRollUp(true);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_EQ(form->height(), before);
}

TEST_F(CaptionTest, MaximisedWindowReturnsToNormalBeforeRollingUp)
{
    const int normal = form->height();
    form->showMaximized();
    Settle();
    roller->SetRollUp(true);
    // The window leaves the maximised state first, so the height remembered for the roll-down is
    // the normal one.
    EXPECT_FALSE(form->isMaximized());
    EXPECT_EQ(form->height(), form->menuBar()->height() + 2);
    roller->SetRollUp(false);
    EXPECT_EQ(form->height(), normal);
}

TEST_F(CaptionTest, RightClickOnTheMenuBarOpensTheWindowMenu)
{
    QMenuBar* bar = form->menuBar();
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(4, 4), bar->mapToGlobal(QPoint(4, 4)));
    // A right click delivered straight to the menu bar must open the roller's window menu as the
    // active popup.
    QApplication::sendEvent(bar, &click);
    EXPECT_EQ(QApplication::activePopupWidget(), roller->WindowMenu());
    EXPECT_EQ(MenuTexts(), (std::vector<std::string>{"Roll up", "-", "Always on &top", "-"}));
    // Closed so the popup does not stay open after the test.
    roller->WindowMenu()->close();
}

TEST_F(CaptionTest, MenuItemRollsTheWindow)
{
    // Triggering the roller's entry rolls the window and changes the entry's text to the opposite
    // action.
    roller->MenuItem()->trigger();
    EXPECT_TRUE(roller->RollUp());
    EXPECT_EQ(MenuTexts(), (std::vector<std::string>{"Roll down", "-", "Always on &top", "-"}));
    roller->MenuItem()->trigger();
    EXPECT_FALSE(roller->RollUp());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(CaptionTest, RollButtonShowsTheHandCursor)
{
    EXPECT_EQ(roller->Button()->cursor().shape(), Qt::PointingHandCursor);
    // Only the roller's button has the hand cursor; the topmost button keeps the arrow.
    EXPECT_EQ(topmost->Button()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(CaptionTest, RollGlyphsAreABarOverAnUpwardTriangleAndADownwardTriangleBetweenBars)
{
    const std::vector<int> up = RowWidths(GlyphPixels(roller->Button()));
    // A full bar, a gap, then rows that widen downward.
    EXPECT_EQ(up[1], 10);
    EXPECT_EQ(up[3], 0);
    // Rows 4 to 8 widen or stay the same going down, and row 8 is wider than row 4.
    EXPECT_TRUE(std::is_sorted(up.begin() + 4, up.begin() + 9));
    EXPECT_LT(up[4], up[8]);

    roller->SetRollUp(true);
    const std::vector<int> down = RowWidths(GlyphPixels(roller->Button()));
    // A bar, rows that narrow downward, a gap, a bar.
    EXPECT_EQ(down[1], 10);
    // Read in reverse, this checks that rows 3 to 7 narrow or stay the same going down.
    EXPECT_TRUE(std::is_sorted(down.rbegin() + 3, down.rbegin() + 8));
    EXPECT_GT(down[3], down[7]);
    EXPECT_EQ(down[8], 0);
    EXPECT_EQ(down[9], 10);
}
