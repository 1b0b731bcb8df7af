// A label that sizes itself to its caption, shown over a panel the way the colour code sits beside
// the sample: a new caption repaints only part of it, yet every pixel that a complete rendering shows
// changed is repainted; and the label has the size of its caption in its final font.
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "tests/support/RepaintCheck.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace huebox;

namespace {

class LabelOverPanel : public QObject, public ::testing::Test {
protected:
    void SetUp() override
    {
        panel = MakePanel(label);
        panel->installEventFilter(this);
        label->installEventFilter(this);
    }

    // With seeThrough, an empty transparent widget lies beneath the label: the panel then shows
    // through the label the way Qt composes transparent widgets, without the label's plain fill.
    static std::unique_ptr<TPanel> MakePanel(TLabel*& label, bool seeThrough = false)
    {
        auto panel = std::make_unique<TPanel>();
        panel->resize(280, 46);
        panel->SetBevelOuter(TPanel::bvRaised);
        panel->SetBevelInner(TPanel::bvLowered);
        if (seeThrough)
            (new QWidget(panel.get()))->setGeometry(100, 2, 176, 42);
        label = new TLabel(panel.get());
        label->move(144, 4);
        label->setTransparent(true);
        label->setFont(QFont("Arial", 8, QFont::Bold));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
        label->setPalette(palette);
        return panel;
    }

    void Show()
    {
        panel->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    }

    // What the window shows now.
    QImage OnScreen()
    {
        return panel->screen()->grabWindow(panel->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    // What a panel like this one shows with the caption, composed by Qt through the label.
    QImage SeenThrough(const char* caption)
    {
        TLabel* freshLabel = nullptr;
        const std::unique_ptr<TPanel> fresh = MakePanel(freshLabel, true);
        fresh->resize(panel->size());
        fresh->SetCaption(panel->Caption());
        fresh->setPalette(panel->palette());
        fresh->setFont(panel->font());
        freshLabel->SetCaption(caption);
        fresh->ensurePolished();
        freshLabel->ensurePolished();
        return fresh->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    void Settle()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == panel.get() && event->type() == QEvent::Paint)
            ++panelPaints;
        return false;
    }

    int panelPaints = 0;
    std::unique_ptr<TPanel> panel;
    TLabel* label = nullptr;
};

TEST_F(LabelOverPanel, EveryNewCaptionShowsWhatACompleteRepaintShows)
{
    label->SetCaption("#FFFFFF");
    Show();
    test::TRepaintCheck check(panel.get());
    check.Watch(label);
    // Same start, a changed end; a changed middle; longer, shorter, empty, blank and back.
    const char* captions[] = {"#FF9966", "#FF9933", "#FF3333", "#000000", "#FFFFFF", "#FF99", "#FF9966",
                              "",        "#CC0000", "   ",     "#00CC99", "W",       "#CCFFFF"};
    for (const char* caption : captions) {
        SCOPED_TRACE(caption);
        check.ExpectRepaintCoversTheChange([&] { label->SetCaption(caption); });
        EXPECT_EQ(label->Caption(), caption);
    }
}

// Captions come round again as the pointer goes back and forth, and are then copied from the pixels
// they gave before: the window shows what a label that had the caption from the start draws.
TEST_F(LabelOverPanel, CaptionsShownAgainLookAsFreshlyDrawnOnes)
{
    label->SetCaption("#FFFFFF");
    Show();
    const char* captions[] = {"#FF9966", "#FF9933", "#000000", "#FF9966", "#FF9933", "#000000",
                              "",        "#FF9966", "#CC0000", "#FF9933", "#CC0000", "#FFFFFF"};
    for (const char* caption : captions) {
        SCOPED_TRACE(caption);
        label->SetCaption(caption);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        TLabel* freshLabel = nullptr;
        const std::unique_ptr<TPanel> fresh = MakePanel(freshLabel);
        freshLabel->SetCaption(caption);
        fresh->ensurePolished();
        freshLabel->ensurePolished();
        EXPECT_EQ(OnScreen(), fresh->grab().toImage().convertToFormat(QImage::Format_RGB32));
    }
}

// Over the plain inside of the panel the label paints the panel's colour itself, and a new caption
// of the same width repaints the label alone; the window looks as if the panel showed through.
TEST_F(LabelOverPanel, OverAPlainPanelTheLabelAloneRepaintsAndLooksTheSame)
{
    label->SetCaption("#FFFFFF");
    Show();
    Settle();
    EXPECT_EQ(OnScreen(), SeenThrough("#FFFFFF"));
    int sameWidthChanges = 0;
    for (const char* caption : {"#FF9966", "#FF9933", "", "W", "#FF9966"}) {
        SCOPED_TRACE(caption);
        const bool sameWidth = label->width() == label->fontMetrics().horizontalAdvance(caption);
        panelPaints = 0;
        label->SetCaption(caption);
        Settle();
        EXPECT_EQ(OnScreen(), SeenThrough(caption));
        if (sameWidth) {
            ++sameWidthChanges;
            EXPECT_EQ(panelPaints, 0);
        }
    }
    EXPECT_GT(sameWidthChanges, 0);
}

// What lies beneath the label changes after it has started filling the panel's colour itself: it
// shows through again wherever the panel stops being plain there.
TEST_F(LabelOverPanel, WhatComesBeneathTheLabelShowsThrough)
{
    label->SetCaption("#FFFFFF");
    Show();
    Settle();
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"a caption on the panel runs beneath the label", [&] {
             panel->setFont(QFont("Arial", 30, QFont::Bold));
             panel->SetCaption("WWWWWWWWWW");
         }},
        {"the caption goes again", [&] { panel->SetCaption(""); }},
        {"the panel narrows to the label's middle", [&] { panel->resize(160, 46); }},
        {"the panel widens again", [&] { panel->resize(280, 46); }},
        {"a new palette", [&] {
             QPalette palette = panel->palette();
             palette.setColor(QPalette::Window, QColor(0xCC, 0xFF, 0xCC));
             panel->setPalette(palette);
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make();
        Settle();
        EXPECT_EQ(OnScreen(), SeenThrough("#FFFFFF"));
        label->SetCaption("#FF9966");
        Settle();
        EXPECT_EQ(OnScreen(), SeenThrough("#FF9966"));
        label->SetCaption("#FFFFFF");
        Settle();
    }
    // Another colour for inactive windows: the label follows the panel when the window turns inactive.
    QPalette twoColors = panel->palette();
    twoColors.setColor(QPalette::Active, QPalette::Window, QColor(0xCC, 0xCC, 0xFF));
    twoColors.setColor(QPalette::Inactive, QPalette::Window, QColor(0xFF, 0xCC, 0xCC));
    panel->setPalette(twoColors);
    panel->activateWindow();
    Settle();
    QWidget other;
    other.resize(20, 20);
    other.show();
    other.activateWindow();
    QApplication::setActiveWindow(&other);
    Settle();
    ASSERT_FALSE(panel->isActiveWindow());
    const QImage inactive = OnScreen();
    int inactiveBeneath = 0;
    int activeBeneath = 0;
    for (int y = label->y(); y <= label->geometry().bottom(); ++y)
        for (int x = label->x(); x <= label->geometry().right(); ++x) {
            inactiveBeneath += inactive.pixelColor(x, y) == QColor(0xFF, 0xCC, 0xCC);
            activeBeneath += inactive.pixelColor(x, y) == QColor(0xCC, 0xCC, 0xFF);
        }
    EXPECT_GT(inactiveBeneath, 0);
    EXPECT_EQ(activeBeneath, 0);
    other.hide();

    // A sibling shown beneath the label is seen through it once the caption changes (to one of the
    // same width: the label does not move).
    label->SetCaption("#000000");
    Settle();
    auto* beneath = new QWidget(panel.get());
    beneath->setAutoFillBackground(true);
    QPalette palette = beneath->palette();
    palette.setColor(QPalette::Window, Qt::yellow);
    beneath->setPalette(palette);
    beneath->setGeometry(150, 6, 8, 8);
    beneath->lower();
    beneath->show();
    label->SetCaption("#999999");
    Settle();
    const QImage shown = OnScreen();
    int yellow = 0;
    for (int y = 6; y < 14; ++y)
        for (int x = 150; x < 158; ++x)
            yellow += shown.pixelColor(x, y) == QColor(Qt::yellow);
    EXPECT_GT(yellow, 0) << "the sibling is hidden";
}

TEST_F(LabelOverPanel, SizeFollowsTheCaptionInTheFinalFont)
{
    label->SetCaption("#FF9966");
    // Built piece by piece before it is shown, as a window description does.
    label->setFont(QFont("Arial", 10));
    label->setFont(QFont("Arial", 8, QFont::Bold));
    Show();
    const QFontMetrics metrics(label->font());
    EXPECT_EQ(label->size(), QSize(metrics.horizontalAdvance("#FF9966"), metrics.height()));
    for (const char* caption : {"#000000", "#FF9966", "", "Recently Used Colors"}) {
        label->SetCaption(caption);
        EXPECT_EQ(label->size(), QSize(std::max(1, metrics.horizontalAdvance(caption)), metrics.height())) << caption;
    }
    label->setFont(QFont("Arial", 12));
    const QFontMetrics larger(label->font());
    EXPECT_EQ(label->size(), QSize(larger.horizontalAdvance("Recently Used Colors"), larger.height()));
}

} // namespace
