/*
 * The constructor filters paint events from the area, and Watch adds widgets inside it.
 * ExpectRepaintCoversTheChange brackets the change with two full renderings, while eventFilter
 * gathers painted regions into painted_ in the area's coordinates. recording_ is true only during
 * the change and its settling, so paints from either rendering are not counted.
 */
#include "tests/support/RepaintCheck.h"

#include <QCoreApplication>
#include <QImage>
#include <QPaintEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace huebox::test {

namespace {

// The area rendered completely, with nothing recorded meanwhile.
QImage Rendered(QWidget* area) { return area->grab().toImage().convertToFormat(QImage::Format_RGB32); }

void Settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace

TRepaintCheck::TRepaintCheck(QWidget* area) : area_(area) { Watch(area); }

void TRepaintCheck::Watch(QWidget* widget) { widget->installEventFilter(this); }

int TRepaintCheck::ExpectRepaintCoversTheChange(const std::function<void()>& change)
{
    // Flushes pending work first, so repaints queued before the change are neither recorded nor
    // taken as its effect.
    Settle();
    const QImage before = Rendered(area_);
    painted_ = QRegion();
    recording_ = true;
    change();
    Settle();
    recording_ = false;
    const QImage after = Rendered(area_);
    int differing = 0;
    int missed = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) {
                ++differing;
                if (!painted_.contains(QPoint(x, y)))
                    ++missed;
            }
    EXPECT_EQ(missed, 0) << "pixels that changed but were not repainted, of " << differing;
    return differing;
}

bool TRepaintCheck::eventFilter(QObject* watched, QEvent* event)
{
    if (recording_ && event->type() == QEvent::Paint) {
        auto* widget = static_cast<QWidget*>(watched);
        // A paint region is in the painted widget's own coordinates; mapTo moves it into the
        // area's, so a child at (10, 20) painting its (0, 0) counts as (10, 20).
        painted_ += static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(area_, QPoint()));
    }
    return false;
}

} // namespace huebox::test
