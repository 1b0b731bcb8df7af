// Picking as a user does it: the pointer over the chart, clicks, the recent row.
#include "MainWindowFixture.h"

#include "platform/controls/Label.h"
#include "platform/controls/URLLabel.h"
#include "platform/core/Clock.h"
#include "platform/viewer/HTMLViewer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest/QTest>

using namespace huebox;

namespace {

// The chart is centred in the palette viewer (4-pixel margins, 257 pixels inside), at its top.
constexpr int kImageLeft = 4 + (257 - 194) / 2;

// kImageLeft is 4 + 63 / 2 = 35 with integer division; the chart's top is at viewer y 0.
QPoint ImagePixel(int x, int y) { return {kImageLeft + x, y}; }
// Sixteen cells per row on a 12-pixel pitch after a 2-pixel border, with +5 reaching a cell's
// middle: cell 15 is at chart x 2 + 180 + 5 = 187, y 7.
QPoint CellCentre(int k) { return ImagePixel(2 + 12 * (k % 16) + 5, 2 + 12 * (k / 16) + 5); }

class PickingTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The promotion depends on the local second; the lambda reads the fixture's second, so a
        // test can change it between steps.
        SetLocalSecondSource([this] { return second; });
        Open();
    }
    void TearDown() override
    {
        // The source is reset before the base TearDown destroys the window.
        SetLocalSecondSource({});
        MainWindowTest::TearDown();
    }
    void Hover(QPoint at) { QTest::mouseMove(form->Viewer, at); }
    int second = 20;
};

} // namespace

TEST_F(PickingTest, HoverShowsTheSampleAndRechoosesThePromotion)
{
    Hover(CellCentre(15));
    EXPECT_EQ(form->lblColorNum->Caption(), "#FF9966");
    const QImage sample = form->ViewerDisplay->grab().toImage();
    EXPECT_EQ(sample.pixelColor(10, 8), QColor(0xFF, 0x99, 0x66));
    const std::string promoAt20 = form->URLlabel1->Caption();
    EXPECT_FALSE(promoAt20.empty());

    second = 50;
    Hover(ImagePixel(13, 7)); // the line between the first two cells: no colour
    EXPECT_EQ(form->lblColorNum->Caption(), "");
    // Over no colour the label is cleared, and with second moved from 20 to 50 another promotion
    // is chosen.
    EXPECT_NE(form->URLlabel1->Caption(), promoAt20);
}

TEST_F(PickingTest, ClickCopiesTheCodeAndRecordsIt)
{
    QGuiApplication::clipboard()->setText("something else");
    QTest::mouseClick(form->Viewer, Qt::LeftButton, Qt::NoModifier, CellCentre(215));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "#000000");
    // "#000000" is among the defaults: the list stays as it was.
    EXPECT_EQ((*form->RecentColors)[0], "#ff0000");

    // A colour not among the defaults goes first in the list, which stays at 12 entries, and the
    // file is rewritten with it first.
    QTest::mouseClick(form->Viewer, Qt::LeftButton, Qt::NoModifier, ImagePixel(7, 122));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "#339933");
    EXPECT_EQ((*form->RecentColors)[0], "#339933");
    EXPECT_EQ(form->RecentColors->Count(), 12);
    EXPECT_EQ(ReadFile("edLstCol.Dat").substr(0, 9), "#339933\r\n");
}

// The release decides, over the cell under the pointer at that moment: released on the border
// nothing is copied, released on the next cell that cell is copied, not the pressed one.
TEST_F(PickingTest, TheReleaseDecides)
{
    QGuiApplication::clipboard()->setText("unchanged");
    QTest::mousePress(form->Viewer, Qt::LeftButton, Qt::NoModifier, CellCentre(0));
    QTest::mouseRelease(form->Viewer, Qt::LeftButton, Qt::NoModifier, ImagePixel(13, 7));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "unchanged");
    QTest::mousePress(form->Viewer, Qt::LeftButton, Qt::NoModifier, CellCentre(0));
    QTest::mouseRelease(form->Viewer, Qt::LeftButton, Qt::NoModifier, CellCentre(1));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "#FFFFCC");
}

TEST_F(PickingTest, RecentRowHoverShowsAndClickCopiesWithoutReordering)
{
    second = 5;
    // RotatePromoLink at second 5 fixes the promotion; the row's handlers below then run at second
    // 40.
    form->RotatePromoLink();
    const std::string promo = form->URLlabel1->Caption();
    second = 40;
    bool handled = false;
    // The recent row's handlers are called directly; hovering shows the code but leaves the
    // promotion as it was.
    form->ViewerMRU->OnHotSpotCovered(form->ViewerMRU, "#ff00FF");
    EXPECT_EQ(form->lblColorNum->Caption(), "#ff00FF");
    EXPECT_EQ(form->URLlabel1->Caption(), promo); // the row never re-chooses the promotion
    form->ViewerMRU->OnHotSpotClick(form->ViewerMRU, "#ff00FF", handled);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "#ff00FF");
    EXPECT_EQ((*form->RecentColors)[1], "#ff00FF");
    // Clicking copies without moving the colour from index 1, and the recent file, never created
    // in this test, stays empty.
    EXPECT_EQ(ReadFile("edLstCol.Dat"), "");
    form->ViewerMRU->OnHotSpotCovered(form->ViewerMRU, "");
    EXPECT_EQ(form->lblColorNum->Caption(), "");
}

TEST_F(PickingTest, PromotionFollowsTheSecondBands)
{
    // Each pair of seconds lies at both ends of one band: the pair gives one caption, and
    // neighbouring bands give different ones.
    const int seconds[] = {0, 15, 16, 30, 31, 45, 46, 59};
    std::vector<std::string> captions;
    for (int s : seconds) {
        second = s;
        form->RotatePromoLink();
        captions.push_back(form->URLlabel1->Caption());
    }
    for (int band = 0; band < 4; ++band)
        EXPECT_EQ(captions[2 * band], captions[2 * band + 1]);
    for (int band = 1; band < 4; ++band)
        EXPECT_NE(captions[2 * band], captions[2 * band - 2]);
}
