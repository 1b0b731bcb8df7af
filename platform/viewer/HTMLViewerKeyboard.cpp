#include "platform/viewer/HTMLViewerKeyboard.h"

#include "platform/viewer/HTMLViewer.h"
#include "platform/viewer/HTMLViewerAccessible.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include <optional>

namespace huebox {
namespace {

// The ring stands this far outside the hot spot: a dark line outside a light one, so it shows on
// every colour, over the grid lines between the palette's cells.
constexpr int kRingOutset = 2;

} // namespace

bool THTMLViewerKeyboard::RingShown() const { return keyboardUsed_ && viewer_.hasFocus() && CurrentSpot() >= 0; }

void THTMLViewerKeyboard::PageChanged()
{
    RepaintRing();
    const html::GridCell before = current_;
    grid_ = html::HotSpotGrid(html::CollectHotSpots(viewer_.Page()));
    // The same place stays current when the new page has a hot spot there (the recent row after a
    // pick, the palette after a resize).
    if (grid_.SpotAt(current_) < 0)
        current_ = viewer_.hasFocus() ? grid_.First() : html::GridCell{};
    RepaintRing();
    AnnouncePageChanged(viewer_);
    if (current_ != before)
        AnnounceCurrentHotSpot(viewer_);
}

QRect THTMLViewerKeyboard::RingRect() const
{
    const int spot = CurrentSpot();
    if (spot < 0)
        return {};
    const html::Rect& rect = grid_.Spots()[static_cast<std::size_t>(spot)].rect;
    return QRect(rect.x, rect.y - viewer_.ScrollTop(), rect.width, rect.height)
        .adjusted(-kRingOutset, -kRingOutset, kRingOutset, kRingOutset);
}

void THTMLViewerKeyboard::RepaintRing() const
{
    if (RingShown())
        viewer_.update(RingRect());
}

void THTMLViewerKeyboard::SetRingShown(bool shown)
{
    if (shown == keyboardUsed_)
        return;
    RepaintRing();
    keyboardUsed_ = shown;
    RepaintRing();
}

void THTMLViewerKeyboard::Paint(QPainter& painter) const
{
    if (!RingShown())
        return;
    const QRect ring = RingRect();
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QColor(Qt::black));
    painter.drawRect(ring.adjusted(0, 0, -1, -1));
    painter.setPen(QColor(Qt::white));
    painter.drawRect(ring.adjusted(1, 1, -2, -2));
    painter.restore();
}

void THTMLViewerKeyboard::MoveTo(html::GridCell cell)
{
    if (grid_.SpotAt(cell) < 0 || cell == current_)
        return;
    RepaintRing();
    current_ = cell;
    RepaintRing();
    viewer_.CoverHotSpot(grid_.Spots()[static_cast<std::size_t>(CurrentSpot())].target);
    AnnounceCurrentHotSpot(viewer_);
}

void THTMLViewerKeyboard::MoveToSpot(int spot)
{
    if (spot < 0 || spot >= static_cast<int>(grid_.Spots().size()))
        return;
    if (CurrentSpot() != spot)
        MoveTo(grid_.CellOf(spot));
}

void THTMLViewerKeyboard::ActivateSpot(int spot)
{
    if (spot < 0 || spot >= static_cast<int>(grid_.Spots().size()))
        return;
    MoveToSpot(spot);
    // The handlers get their own copy: a click may load another page into this viewer.
    const std::string target = grid_.Spots()[static_cast<std::size_t>(spot)].target;
    const QPointer<THTMLViewer> alive(&viewer_);
    viewer_.CoverHotSpot(target);
    if (alive)
        viewer_.ClickHotSpot(target);
}

bool THTMLViewerKeyboard::KeyPress(QKeyEvent& event)
{
    if (grid_.Empty())
        return false;
    // Shortcuts with Ctrl, Alt or Meta, and anything with Shift, go on to the window.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier)
        return false;
    std::optional<html::GridMove> move;
    switch (event.key()) {
    case Qt::Key_Left: move = html::GridMove::Left; break;
    case Qt::Key_Right: move = html::GridMove::Right; break;
    case Qt::Key_Up: move = html::GridMove::Up; break;
    case Qt::Key_Down: move = html::GridMove::Down; break;
    case Qt::Key_Home: move = html::GridMove::RowStart; break;
    case Qt::Key_End: move = html::GridMove::RowEnd; break;
    case Qt::Key_PageUp: move = html::GridMove::ColumnTop; break;
    case Qt::Key_PageDown: move = html::GridMove::ColumnBottom; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: break;
    default: return false;
    }
    event.accept();
    if (CurrentSpot() < 0) {
        current_ = grid_.First();
        AnnounceCurrentHotSpot(viewer_);
    }
    SetRingShown(true);
    if (move) {
        MoveTo(grid_.Move(current_, *move));
    } else if (!event.isAutoRepeat()) {
        ActivateSpot(CurrentSpot());
    }
    return true;
}

void THTMLViewerKeyboard::PointerOver(int pageX, int pageY)
{
    const html::GridCell cell = grid_.CellAtPoint(pageX, pageY);
    if (!cell.Valid() || cell == current_)
        return;
    RepaintRing();
    current_ = cell;
    RepaintRing();
}

void THTMLViewerKeyboard::FocusIn(bool byKeyboard)
{
    if (CurrentSpot() < 0)
        current_ = grid_.First();
    if (byKeyboard)
        keyboardUsed_ = true;
    RepaintRing();
    // Told once the viewer's own focus has been told, so that the cell is what has the focus last.
    QTimer::singleShot(0, &viewer_, [this] {
        if (viewer_.hasFocus())
            AnnounceCurrentHotSpot(viewer_);
    });
}

void THTMLViewerKeyboard::FocusOut() { viewer_.update(RingRect()); }

void THTMLViewerKeyboard::PointerPressed() { SetRingShown(false); }

} // namespace huebox
