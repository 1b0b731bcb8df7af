/*
 * Checks how the viewer turns mouse presses and releases on the palette image map into "click"
 * events, and how a link to "#name" scrolls to a matching anchor. The Click fixture loads the
 * palette, and Press and Release send separate events so that a release can land somewhere other
 * than the press. AnchorJump builds a page taller than the viewer whose first line holds three
 * links.
 */
#include "tests/unit/htmlviewer/ViewerFixture.h"

namespace huebox::testing {
namespace {

class Click : public ViewerFixture {
protected:
    void SetUp() override
    {
        ViewerFixture::SetUp();
        SetUpPalette();
        Show();
        events.clear();
    }
    void Press(const QPoint& at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(viewer, button, Qt::NoModifier, at);
    }
    void Release(const QPoint& at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(viewer, button, Qt::NoModifier, at);
    }
};

TEST_F(Click, ReleaseOverAHotSpotReportsItsTargetWithHandledFalse)
{
    handleClicks = true; // the viewer must reset Handled before every call
    // Image point (7, 122) lies in row 10, column 0, which is area 160, #339933. The second
    // click's press at x 91 and release at x 150 both fall inside the wide area 215, which spans x
    // 86 to 166.
    Press(ImagePoint(7, 122));
    Release(ImagePoint(7, 122));
    Press(ImagePoint(91, 163));
    Release(ImagePoint(150, 163));
    EXPECT_EQ(events, (Events{"click #339933", "click #000000"}));
}

TEST_F(Click, TheCellOfTheReleaseCountsAndALineCountsForNothing)
{
    Press(ImagePoint(7, 7));
    // The release at (19, 7) is in area 1, #FFFFCC, so that area is reported. At x 13 the pointer
    // is on the line between column 0 (x 2 to 12) and column 1 (x 14 to 24). At x 180 it is past
    // the wide area, so those releases report nothing.
    Release(ImagePoint(19, 7));
    Press(ImagePoint(7, 7));
    Release(ImagePoint(13, 7));
    Press(ImagePoint(7, 7));
    Release(ImagePoint(180, 163));
    EXPECT_EQ(events, (Events{"click #FFFFCC"}));
}

TEST_F(Click, OnlyALeftPressInsideTheViewerCounts)
{
    // A right button, a press that began on another widget, and a release outside the viewer are
    // each ignored.
    Press(ImagePoint(7, 7), Qt::RightButton);
    Release(ImagePoint(7, 7), Qt::RightButton);
    QTest::mousePress(elsewhere, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    Release(ImagePoint(7, 7));
    Press(ImagePoint(7, 7));
    Release(QPoint(300, 7)); // outside the viewer, which holds the pointer since the press
    EXPECT_TRUE(events.empty()) << events.front();
}

TEST_F(Click, ClickingAColourNeitherScrollsNorChangesThePage)
{
    Press(ImagePoint(7, 7));
    Release(ImagePoint(7, 7));
    EXPECT_EQ(events, (Events{"click #FFFFFF"}));
    EXPECT_EQ(viewer->ScrollTop(), 0);
    // The image stays where layout put it.
    EXPECT_EQ(viewer->Page().images.at(0).rect, (html::Rect{35, 0, 194, 170}));
}

TEST_F(Click, ClickTakesTheFocus)
{
    EXPECT_EQ(viewer->focusPolicy(), Qt::StrongFocus) << "by click and by tab";
    Press(ImagePoint(13, 7));
    Release(ImagePoint(13, 7));
    EXPECT_TRUE(viewer->hasFocus());
}

// A page taller than the viewer with anchors; its links jump to them unless the handler says it
// has dealt with the click.
class AnchorJump : public ViewerFixture {
protected:
    void SetUp() override
    {
        ViewerFixture::SetUp();
        // At 60 pixels high with no margins, the anchor ends up below the visible area.
        viewer->setGeometry(0, 0, 200, 60);
        viewer->setMarginWidth(0);
        viewer->setMarginHeight(0);
        // "#Lower" differs only in case from the anchor "lower". "#nowhere" names no anchor, and
        // "elsewhere.html" is not a "#" target.
        std::vector<std::string> lines{"<A HREF=\"#Lower\">down</A> <A HREF=\"#nowhere\">none</A> "
                                       "<A HREF=\"elsewhere.html\">away</A>"};
        for (int i = 0; i < 20; ++i)
            lines.push_back("<BR>line " + std::to_string(i));
        lines.push_back("<BR><A NAME=\"lower\">here</A>");
        for (int i = 0; i < 20; ++i)
            lines.push_back("<BR>more " + std::to_string(i));
        Load(lines);
        Show();
    }
    void ClickLink(std::size_t run)
    {
        // Runs 0, 2 and 4 are the three links, and runs 1 and 3 are the spaces between them. Run
        // rectangles are in page coordinates, so the current scroll is subtracted to get a point
        // in the viewer.
        const html::Rect& r = viewer->Page().texts.at(run).rect;
        const QPoint at(r.x + 2, r.y + r.height / 2 - viewer->ScrollTop());
        QTest::mouseClick(viewer, Qt::LeftButton, Qt::NoModifier, at);
    }
    int AnchorY() const { return viewer->Page().anchors.at(0).y; }
};

TEST_F(AnchorJump, UnhandledHashTargetScrollsToTheAnchorOfThatNameInAnyCase)
{
    ClickLink(0);
    EXPECT_EQ(events, (Events{"click #Lower"}));
    // The anchor starts out of view, so a scroll is needed to reach it.
    EXPECT_GT(AnchorY(), 60);
    // The jump places the anchor at the top of the viewer.
    EXPECT_EQ(viewer->ScrollTop(), AnchorY());
}

TEST_F(AnchorJump, HandledClickOrUnknownAnchorOrOtherTargetDoesNothing)
{
    // A handled click suppresses the scroll but is still reported.
    handleClicks = true;
    ClickLink(0);
    EXPECT_EQ(viewer->ScrollTop(), 0);
    handleClicks = false;
    ClickLink(2); // "#nowhere"
    ClickLink(4); // "elsewhere.html"
    EXPECT_EQ(viewer->ScrollTop(), 0);
    EXPECT_EQ(events, (Events{"click #Lower", "click #nowhere", "click elsewhere.html"}));
}

TEST_F(AnchorJump, LoadingAPageReturnsToTheTop)
{
    ClickLink(0);
    ASSERT_GT(viewer->ScrollTop(), 0);
    // The new page has an anchor of the same name, yet loading still returns to the top.
    Load({"<A NAME=\"Lower\">x</A>"});
    EXPECT_EQ(viewer->ScrollTop(), 0);
}

} // namespace
} // namespace huebox::testing
