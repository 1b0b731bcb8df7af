/*
 * Checks the "covered" events the viewer sends as the pointer moves over the palette and over
 * text. There is one event per change of hot-spot target, plus an empty target when the pointer
 * leaves a hot spot or the viewer, even when no Leave event arrives. The tests also check the
 * cursor shape over hot spots, text and link text. MoveTo and MoveElsewhere drive the pointer, and
 * HotSpot() gives the current target.
 */
#include "tests/unit/htmlviewer/ViewerFixture.h"

#include <QCoreApplication>
#include <QCursor>

#include <functional>

namespace huebox::testing {
namespace {

class Hover : public ViewerFixture {
protected:
    void SetUp() override
    {
        ViewerFixture::SetUp();
        SetUpPalette();
        Show();
    }
};

TEST_F(Hover, ReportsEveryChangeOfTargetAndNothingElse)
{
    // Expected trace: (7, 7) is #FFFFFF and (10, 4) is the same area. (19, 7) is #FFFFCC. x 25
    // lies on the line between columns 1 and 2, giving an empty target once and not again. (7,
    // 120) is row 9, area 144, #33FFFF, and (7, 122) is row 10, #339933. Both x 150 and x 91 at y
    // 163 are inside the wide area. x 180 is past it, and the page around the image brings nothing
    // new.
    MoveTo(ImagePoint(7, 7));
    MoveTo(ImagePoint(10, 4)); // same cell
    MoveTo(ImagePoint(19, 7)); // straight into the next cell
    MoveTo(ImagePoint(25, 7)); // the line between two cells
    MoveTo(ImagePoint(25, 8));
    MoveTo(ImagePoint(7, 120));
    MoveTo(ImagePoint(7, 122));
    MoveTo(ImagePoint(150, 163)); // the wide last area
    MoveTo(ImagePoint(91, 163));
    MoveTo(ImagePoint(180, 163));
    MoveTo(QPoint(2, 50)); // the page around the image
    EXPECT_EQ(events, (Events{"covered #FFFFFF", "covered #FFFFCC", "covered ", "covered #33FFFF", "covered #339933",
                              "covered #000000", "covered "}));
    EXPECT_EQ(viewer->HotSpot(), "");
}

TEST_F(Hover, LeavingTheViewerFromAHotSpotReportsTheEmptyTarget)
{
    MoveTo(ImagePoint(7, 7));
    MoveElsewhere();
    EXPECT_EQ(events, (Events{"covered #FFFFFF", "covered "}));
    MoveElsewhere();
    // Moving again while already outside must not repeat the empty target.
    EXPECT_EQ(events.size(), 2u) << "nothing more while outside";
}

// The pointer may leave the viewer in ways that bring it no leave event (the window hidden,
// minimised or resized away, the viewer moved): the target goes once the pointer is found elsewhere.
class SwallowLeave : public QObject {
protected:
    // Swallowing every Leave event leaves only the viewer's other ways of noticing that the
    // pointer has gone.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Leave; }
};

TEST_F(Hover, LeavingByAnyWayThatBringsNoLeaveEventReportsTheEmptyTarget)
{
    struct Route {
        const char* what;
        std::function<void()> leave;
    };
    const Route routes[] = {
        {"the viewer hidden", [this] { viewer->hide(); }},
        {"the window hidden", [this] { window->hide(); }},
        {"the window minimised", [this] { window->setWindowState(Qt::WindowMinimized); }},
        {"the viewer moved from under the pointer", [this] { viewer->move(150, 150); }},
        {"the window made smaller than the pointer's place", [this] { window->resize(40, 40); }},
        {"the pointer moved elsewhere, then the window made inactive",
         [this] {
             MoveElsewhere();
             QEvent deactivate(QEvent::WindowDeactivate);
             QCoreApplication::sendEvent(window.get(), &deactivate);
         }},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.what);
        // SetUp runs again for each route, so every route starts from a shown palette with the
        // pointer moved in anew.
        SetUp();
        SwallowLeave swallow;
        viewer->installEventFilter(&swallow);
        MoveTo(ImagePoint(7, 120));
        ASSERT_EQ(events, (Events{"covered #33FFFF"}));
        route.leave();
        // Lets the hide, move or resize take effect before the events are checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(events, (Events{"covered #33FFFF", "covered "}));
        EXPECT_EQ(viewer->HotSpot(), "");
        viewer->removeEventFilter(&swallow);
    }
}

// Counts the timer events the whole program gets.
class CountTimers : public QObject {
public:
    // Installed on the application, this filter sees every timer event in the program. It returns
    // false so that nothing is consumed.
    int timers = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        timers += event->type() == QEvent::Timer ? 1 : 0;
        return false;
    }
};

TEST_F(Hover, ThePointerRestingOrStayingThroughWindowEventsKeepsTheTargetAndWakesNothing)
{
    MoveTo(ImagePoint(7, 120));
    CountTimers count;
    QCoreApplication::instance()->installEventFilter(&count);
    QTest::qWait(500);
    QCoreApplication::instance()->removeEventFilter(&count);
    // The target must be kept without any timer checking where the pointer is.
    EXPECT_EQ(count.timers, 0) << "nothing looks for the pointer while it rests";
    // Events after which the pointer is still over the viewer keep the targe
    QEvent deactivate(QEvent::WindowDeactivate);
    // After deactivation and both resizes, the pointer is still over the viewer, so no new event
    // may appear.
    QCoreApplication::sendEvent(window.get(), &deactivate);
    viewer->resize(viewer->width() + 10, viewer->height());
    window->resize(500, 400);
    QCoreApplication::processEvents();
    EXPECT_EQ(events, (Events{"covered #33FFFF"}));
    EXPECT_EQ(viewer->HotSpot(), "#33FFFF");
}

TEST_F(Hover, PointerShowsAHandOverHotSpotsOnly)
{
    MoveTo(ImagePoint(7, 7));
    EXPECT_EQ(viewer->cursor().shape(), Qt::PointingHandCursor);
    MoveTo(ImagePoint(13, 7));
    EXPECT_EQ(viewer->cursor().shape(), Qt::ArrowCursor);
    MoveTo(QPoint(2, 50));
    EXPECT_EQ(viewer->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Hover, PointerShowsTheTextCursorOverTextAndTheHandOverLinkText)
{
    viewer->setGeometry(0, 0, 300, 60);
    viewer->setMarginWidth(0);
    viewer->setMarginHeight(0);
    Load({"plain words <A HREF=\"#x\">a link</A>"});
    const auto& texts = viewer->Page().texts;
    // The link starts a second text run.
    ASSERT_EQ(texts.size(), 2u); // "plain words " and "a link"
    const auto centre = [](const html::Rect& r) { return QPoint(r.x + r.width / 2, r.y + r.height / 2); };
    MoveTo(centre(texts[0].rect));
    EXPECT_EQ(viewer->cursor().shape(), Qt::IBeamCursor);
    MoveTo(centre(texts[1].rect));
    EXPECT_EQ(viewer->cursor().shape(), Qt::PointingHandCursor);
    MoveTo(QPoint(290, 50));
    EXPECT_EQ(viewer->cursor().shape(), Qt::ArrowCursor);
    // Plain text has no target and so reports nothing. The link reports "#x", and leaving it
    // reports the empty target.
    EXPECT_EQ(events, (Events{"covered #x", "covered "}));
}

TEST_F(Hover, RecentRowHotSpotsAreTheLinkTextsOnly)
{
    viewer->setGeometry(56, 16, 170, 14);
    viewer->setMarginWidth(0);
    viewer->setMarginHeight(0);
    viewer->setDefFontName("Courier New");
    std::vector<std::string> codes = html::testing::DefaultRecentCodes();
    // An empty link target still gives a text run but no fill, hence 12 texts and 11 fills.
    codes[3] = "";
    Load(html::testing::RecentRowLines(codes));
    const auto& fills = viewer->Page().fills;
    const auto& texts = viewer->Page().texts;
    ASSERT_EQ(texts.size(), 12u);
    ASSERT_EQ(fills.size(), 11u);
    for (int k = 0; k < 12; ++k) {
        const html::Rect& text = texts[static_cast<std::size_t>(k)].rect;
        // y 8 is inside the 14-pixel-high row. One pixel left of the link text is the cell's
        // padding, which is not part of the hot spot.
        MoveTo(QPoint(text.x + text.width / 2, 8));
        MoveTo(QPoint(text.x - 1, 8)); // the cell's padding
    }
    Events expected;
    for (int k = 0; k < 12; ++k) {
        // Moving onto the empty link keeps the empty target the pointer already had, so it adds no
        // event.
        if (k == 3)
            continue; // no target: no hot spot
        expected.push_back("covered " + codes[static_cast<std::size_t>(k)]);
        expected.emplace_back("covered ");
    }
    EXPECT_EQ(events, expected);
}

} // namespace
} // namespace huebox::testing
