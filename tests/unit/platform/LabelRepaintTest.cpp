// A label that sizes itself to its caption, shown over a panel the way the colour code sits beside
// the sample: a new caption repaints only part of it, yet every pixel that a complete rendering shows
// changed is repainted; and the label has the size of its caption in its final font.
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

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

    static std::unique_ptr<TPanel> MakePanel(TLabel*& label)
    {
        auto panel = std::make_unique<TPanel>();
        panel->resize(280, 46);
        panel->SetBevelOuter(TPanel::bvRaised);
        panel->SetBevelInner(TPanel::bvLowered);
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

    // Renders the panel completely (no painting is recorded meanwhile).
    QImage Rendered() { return panel->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Sets the caption, lets the window repaint what it asks to, and checks that every pixel in
    // which the complete rendering before and after differ was repainted.
    void ExpectRepaintCoversTheChange(const char* caption)
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const QImage before = Rendered();
        painted = QRegion();
        recording = true;
        label->SetCaption(caption);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        recording = false;
        const QImage after = Rendered();
        int differing = 0;
        int missed = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (before.pixel(x, y) != after.pixel(x, y)) {
                    ++differing;
                    if (!painted.contains(QPoint(x, y)))
                        ++missed;
                }
        EXPECT_EQ(missed, 0) << "pixels that changed but were not repainted, of " << differing;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (recording && event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region().translated(static_cast<QWidget*>(watched)->mapTo(panel.get(), QPoint()));
        return false;
    }

    QRegion painted;
    bool recording = false;
    std::unique_ptr<TPanel> panel;
    TLabel* label = nullptr;
};

TEST_F(LabelOverPanel, EveryNewCaptionShowsWhatACompleteRepaintShows)
{
    label->SetCaption("#FFFFFF");
    Show();
    // Same start, a changed end; a changed middle; longer, shorter, empty, blank and back.
    const char* captions[] = {"#FF9966", "#FF9933", "#FF3333", "#000000", "#FFFFFF", "#FF99", "#FF9966",
                              "",        "#CC0000", "   ",     "#00CC99", "W",       "#CCFFFF"};
    for (const char* caption : captions) {
        SCOPED_TRACE(caption);
        ExpectRepaintCoversTheChange(caption);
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
