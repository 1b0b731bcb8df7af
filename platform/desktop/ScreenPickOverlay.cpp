/*
 * Shows the X11 pick as a frameless window over the whole virtual desktop. It paints a snapshot of
 * the screen taken in the constructor, before the overlay is shown, so the snapshot does not
 * contain the overlay itself. pointer_ is updated on each mouse move and drives both the magnifier
 * and keyboard sampling. Start must follow construction to show the window and grab input. Finish
 * hands the result to done_ once, then closes the overlay, which deletes itself.
 */
#include "platform/desktop/ScreenPickOverlay.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace huebox {
namespace {

// The magnifier shows this many screen pixels a side, each this many pixels wide, this far from the
// pointer.
constexpr int kMagnifiedPixels = 11;
constexpr int kZoom = 10;
constexpr int kMagnifierOffset = 24;
// Height of the strip under the magnified square where the sampled colour's hex code is written.
constexpr int kCodeHeight = 18;

} // namespace

TScreenPickOverlay::TScreenPickOverlay(TScreenPickDone done)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint),
      done_(std::move(done))
{
    // The overlay owns itself: PickScreenColour keeps no pointer to it, and close() in Finish is
    // what deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    // Tracking lets moves arrive without a pressed button, so the magnifier follows the pointer.
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect all = screen->virtualGeometry();
    // The root window holds every screen; window 0 is the root on X11.
    screen_ = screen->grabWindow(0, all.x(), all.y(), all.width(), all.height()).toImage();
    setGeometry(all);
    // Starts at the pointer's current place, so the magnifier is shown before the first move.
    pointer_ = mapFromGlobal(QCursor::pos());
}

void TScreenPickOverlay::Start()
{
    show();
    raise();
    activateWindow();
    // The grabs come after show(), so they act on a window that is already shown.
    grabMouse(Qt::CrossCursor);
    grabKeyboard();
}

std::optional<TScreenColour> TScreenPickOverlay::ColourAt(QPoint position) const
{
    // The snapshot can hold more pixels than the widget has logical points. With a ratio of 2,
    // point (10,5) reads pixel (20,10). A point outside the snapshot gives nothing.
    const qreal ratio = screen_.devicePixelRatio();
    const QPoint pixel(static_cast<int>(position.x() * ratio), static_cast<int>(position.y() * ratio));
    if (!screen_.valid(pixel))
        return std::nullopt;
    const QColor colour = screen_.pixelColor(pixel);
    return TScreenColour{colour.red(), colour.green(), colour.blue()};
}

QRect TScreenPickOverlay::MagnifierRect() const
{
    const int side = kMagnifiedPixels * kZoom;
    // The box is 110 wide and 128 high (11 × 10, plus 18 for the code strip). With the pointer at
    // (100,100) it starts at (124,124).
    QRect box(pointer_ + QPoint(kMagnifierOffset, kMagnifierOffset), QSize(side, side + kCodeHeight));
    // Turned to the other side of the pointer near the right and bottom edges.
    if (box.right() > width())
        box.moveRight(pointer_.x() - kMagnifierOffset);
    if (box.bottom() > height())
        box.moveBottom(pointer_.y() - kMagnifierOffset);
    return box;
}

void TScreenPickOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The snapshot is stretched over the whole widget, so the overlay looks like the screen did.
    painter.drawImage(rect(), screen_);
    const QRect box = MagnifierRect();
    const int half = kMagnifiedPixels / 2;
    // An 11 by 11 square centred on the pointer: half is 5, so it runs from pointer - 5 to pointer
    // + 5.
    const QRect source(pointer_ - QPoint(half, half), QSize(kMagnifiedPixels, kMagnifiedPixels));
    const QRect zoomed(box.topLeft(), QSize(box.width(), box.width()));
    // Cells that fall outside the snapshot are left black, because ColourAt gives nothing for
    // them.
    painter.fillRect(box, Qt::black);
    for (int y = 0; y < kMagnifiedPixels; ++y)
        for (int x = 0; x < kMagnifiedPixels; ++x)
            if (const auto c = ColourAt(source.topLeft() + QPoint(x, y)))
                painter.fillRect(QRect(zoomed.x() + x * kZoom, zoomed.y() + y * kZoom, kZoom, kZoom), QColor(c->r, c->g, c->b));
    // The sampled pixel, ringed dark and light so it shows on any colour.
    const QRect centre(zoomed.x() + half * kZoom, zoomed.y() + half * kZoom, kZoom, kZoom);
    painter.setPen(Qt::black);
    painter.drawRect(centre.adjusted(-1, -1, 0, 0));
    painter.setPen(Qt::white);
    painter.drawRect(centre.adjusted(0, 0, -1, -1));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    if (const auto c = ColourAt(pointer_)) {
        // The hex code goes in the strip below the magnified square.
        painter.drawText(QRect(box.x(), zoomed.bottom() + 1, box.width(), kCodeHeight), Qt::AlignCenter,
                         QColor(c->r, c->g, c->b).name(QColor::HexRgb).toUpper());
    }
}

void TScreenPickOverlay::mouseMoveEvent(QMouseEvent* event)
{
    const QRect before = MagnifierRect();
    // Only the union of the old and new boxes is repainted, not the whole desktop-sized widget.
    pointer_ = event->position().toPoint();
    update(before.united(MagnifierRect()));
}

void TScreenPickOverlay::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Finish(ColourAt(event->position().toPoint()));
    else if (event->button() == Qt::RightButton)
        Finish(std::nullopt);
}

void TScreenPickOverlay::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape: Finish(std::nullopt); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: Finish(ColourAt(pointer_)); break;
    default: break;
    }
}

void TScreenPickOverlay::Finish(std::optional<TScreenColour> colour)
{
    // After the first Finish, done_ is empty, so a later click or key does nothing and done is
    // called only once.
    if (!done_)
        return;
    releaseKeyboard();
    releaseMouse();
    // The callback is moved out to a local before close(), so calling it needs nothing from the
    // object whose deletion close() has set in motion.
    TScreenPickDone done = std::move(done_);
    done_ = nullptr;
    close();
    done(colour, {});
}

} // namespace huebox
