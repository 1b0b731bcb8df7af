/*
 * Keeps a window's frame within reach of the screens Qt knows at the time of the call; nothing is
 * kept between calls. FrameFromEdges turns stored edges into a bounded rectangle.
 * BringCaptionOntoScreen first moves a frame that touches no screen onto the nearest screen's work
 * area, and only when that leaves it unchanged does it check that a grip of its caption lies in
 * some work area. FillsWorkArea and BringCaptionOntoScreen share MostOverlapped, which is handed
 * the screen area to measure as a member pointer.
 */
#include "platform/desktop/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace huebox {

namespace {

// Coordinates beyond this are nowhere near any screen; keeping them inside it keeps the rectangle
// arithmetic far from overflow.
constexpr std::int64_t kCoordinateLimit = 1 << 24;

// How much of a window's caption must lie on a screen, across and down, for it to be dragged.
constexpr int kCaptionGrip = 32;

// Works in 64 bits, so a difference of two ints, such as right minus left, cannot overflow before
// it is bounded.
std::int64_t Clamp(std::int64_t value, std::int64_t low, std::int64_t high) { return std::max(low, std::min(value, high)); }

// The size of the whole desktop: no restored window is made larger.
QSize DesktopSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, the coordinate limit is the only bound left on a frame's size.
    return screen ? screen->virtualGeometry().size() : QSize(kCoordinateLimit, kCoordinateLimit);
}

// Leaves the frame alone if it touches any screen's full geometry; otherwise moves it into the
// work area of the screen at the smallest straight-line gap. Example: screen 0,0 1920x1080, frame
// at x=3000 with width 400: dx = 3000 - 1919 = 1081, and x becomes clamp(3000, 0, 1520) = 1520.
QRect BringOntoScreen(const QRect& frame)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    // A frame of no width or height still counts where it stands.
    const QRect probe(frame.topLeft(), frame.size().expandedTo(QSize(1, 1)));
    const QScreen* nearest = nullptr;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (const QScreen* screen : screens) {
        const QRect area = screen->geometry();
        if (area.intersects(probe))
            return frame;
        const double dx = std::max({0.0, double(area.left()) - probe.right(), double(probe.left()) - area.right()});
        const double dy = std::max({0.0, double(area.top()) - probe.bottom(), double(probe.top()) - area.bottom()});
        const double distance = std::hypot(dx, dy);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = screen;
        }
    }
    // With no screens at all, there is nowhere to move the frame to.
    if (!nearest)
        return frame;
    const QRect area = nearest->availableGeometry();
    // A frame at least as large as the area is pinned to the area's low edge, so its top left
    // corner is visible.
    const auto place = [](int at, int size, int low, int extent) {
        return size >= extent ? low : std::clamp(at, low, low + extent - size);
    };
    return QRect(place(frame.x(), frame.width(), area.x(), area.width()),
                 place(frame.y(), frame.height(), area.y(), area.height()), frame.width(), frame.height());
}

// The screen the frame overlaps most, or null when there is none.
const QScreen* MostOverlapped(const QRect& frame, QRect (QScreen::*area)() const)
{
    const QScreen* best = nullptr;
    // Starting at -1 lets a screen with no overlap still be chosen; with strict ">", ties go to
    // the screen listed first.
    std::int64_t bestOverlap = -1;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect overlap = (screen->*area)().intersected(QRect(frame.topLeft(), frame.size().expandedTo(QSize(1, 1))));
        const std::int64_t size = overlap.isEmpty() ? 0 : std::int64_t{overlap.width()} * overlap.height();
        if (size > bestOverlap) {
            bestOverlap = size;
            best = screen;
        }
    }
    return best;
}

} // namespace

// Reversed edges give a zero size. For example, left 100 and right 50 give width 0, not -50. The
// corner is clamped to ±(1 << 24).
QRect FrameFromEdges(int left, int top, int right, int bottom)
{
    const QSize desktop = DesktopSize();
    const std::int64_t width = Clamp(std::int64_t{right} - left, 0, desktop.width());
    const std::int64_t height = Clamp(std::int64_t{bottom} - top, 0, desktop.height());
    return QRect(static_cast<int>(Clamp(left, -kCoordinateLimit, kCoordinateLimit)),
                 static_cast<int>(Clamp(top, -kCoordinateLimit, kCoordinateLimit)), static_cast<int>(width),
                 static_cast<int>(height));
}

QRect BringCaptionOntoScreen(const QRect& frame)
{
    // If the whole frame had to be moved, that placement stands and the caption rule is not
    // applied on top of it.
    const QRect placed = BringOntoScreen(frame);
    if (placed != frame)
        return placed;
    // The caption width that must be on screen is 32, or the frame's width when that is narrower.
    // A width of 20 gives 20.
    const int gripX = std::clamp(frame.width(), 1, kCaptionGrip);
    const QRect caption(frame.left(), frame.top(), std::max(1, frame.width()), kCaptionGrip);
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect onScreen = screen->availableGeometry().intersected(caption);
        // The caption counts as reachable only when its top edge lies inside one work area, with a
        // grip across and the full 32 pixels down.
        if (onScreen.top() == caption.top() && onScreen.width() >= gripX && onScreen.height() >= kCaptionGrip)
            return frame;
    }
    const QScreen* best = MostOverlapped(frame, &QScreen::availableGeometry);
    if (!best)
        return frame;
    const QRect area = best->availableGeometry();
    // Example: work area x 0, width 1920; frame width 800, grip 32. Left is clamped to [-768,
    // 1888], so a frame at -1000 moves to -768 and its rightmost 32 caption pixels fall inside.
    const int left = std::clamp(frame.left(), area.left() - std::max(1, frame.width()) + gripX,
                                std::max(area.left(), area.left() + area.width() - gripX));
    // std::max keeps the upper bound from dropping below the top when the work area is shorter
    // than a grip.
    const int top = std::clamp(frame.top(), area.top(), std::max(area.top(), area.top() + area.height() - kCaptionGrip));
    return QRect(QPoint(left, top), frame.size());
}

bool FillsWorkArea(const QRect& frame)
{
    // The screen is chosen by full geometry, but the comparison is against its work area, so a
    // frame sized like a maximised window counts even though it is smaller than the screen.
    const QScreen* screen = MostOverlapped(frame, &QScreen::geometry);
    if (!screen)
        return false;
    const QRect area = screen->availableGeometry();
    return frame.width() >= area.width() && frame.height() >= area.height();
}

} // namespace huebox
