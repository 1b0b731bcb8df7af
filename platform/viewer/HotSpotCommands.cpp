/*
 * Filters the viewer's events before the viewer sees them. Paste keys, the chosen letter and the
 * Menu key become calls of the owner's callbacks. Right clicks open a menu for the hot spot under
 * the pointer, and tooltip events show that hot spot's tip. Hot spots, the current spot and the
 * scroll offset all come from the viewer and its keyboard cursor. Page positions become widget
 * positions by subtracting the scroll offset, and widget positions become page positions by adding
 * it.
 */
#include "platform/viewer/HotSpotCommands.h"

#include "platform/html/HitTest.h"
#include "platform/viewer/HTMLViewer.h"
#include "platform/viewer/HTMLViewerKeyboard.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>

namespace huebox {
namespace {

bool SameTarget(const std::string& a, const std::string& b)
{
    // Compared through QString so that "#ff0000" matches "#FF0000".
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

// The index must be valid; callers pass only a non-negative result of CurrentSpot or SpotAt.
// Example: a spot at page y 300 with ScrollTop 200 is drawn at y 100.
QRect SpotRect(const THTMLViewer& viewer, int spot)
{
    const html::Rect& r = viewer.Keyboard().Grid().Spots()[static_cast<std::size_t>(spot)].rect;
    return QRect(r.x, r.y - viewer.ScrollTop(), r.width, r.height);
}

} // namespace

std::string ClipboardText()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    // With no clipboard object the result is "", as with an empty clipboard.
    return clipboard ? clipboard->text(QClipboard::Clipboard).toStdString() : std::string();
}

THotSpotCommands::THotSpotCommands(THTMLViewer* viewer) : QObject(viewer), viewer_(viewer)
{
    // The window-wide handling of the Menu key leaves viewers with their own menu alone.
    viewer->setContextMenuPolicy(Qt::CustomContextMenu);
    viewer->installEventFilter(this);
    // DescriptionFor is looked up on each call, so it may be set after construction.
    viewer->HotSpotDescription = [this](const std::string& target) { return DescriptionFor ? DescriptionFor(target) : std::string(); };
}

bool THotSpotCommands::MoveCursorTo(const std::string& target)
{
    const auto& spots = viewer_->Keyboard().Grid().Spots();
    for (std::size_t i = 0; i < spots.size(); ++i) {
        if (!SameTarget(spots[i].target, target))
            continue;
        viewer_->setFocus(Qt::OtherFocusReason);
        const int spot = static_cast<int>(i);
        // Taken before the move, since afterwards the spot is always current.
        const bool already = viewer_->Keyboard().CurrentSpot() == spot;
        viewer_->Keyboard().MoveToSpot(spot);
        // Already current: the sample may since show a colour of the recent row; hover it again.
        if (already)
            viewer_->CoverHotSpot(spots[i].target);
        viewer_->Keyboard().ShowRing();
        return true;
    }
    return false;
}

void THotSpotCommands::ShowNote(const std::string& text)
{
    const int spot = viewer_->Keyboard().CurrentSpot();
    // Without a current spot the note hangs below the viewer's bottom-left corner.
    const QRect rect = spot >= 0 ? SpotRect(*viewer_, spot) : viewer_->rect();
    // Below the cell, so the note does not hide the colour it speaks of.
    QToolTip::showText(viewer_->mapToGlobal(rect.bottomLeft() + QPoint(0, 4)), QString::fromStdString(text), viewer_);
}

void THotSpotCommands::OpenMenu(const std::string& target, const QPoint& globalAt)
{
    // With either callback unset no menu opens, but the triggering event is still consumed.
    if (!MenuFor || !ShowMenu)
        return;
    ShowMenu(MenuFor(target), globalAt);
}

bool THotSpotCommands::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != viewer_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Dropping the keypad flag lets Shift+Insert on the numeric keypad match a plain Shift
        // modifier.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (key->matches(QKeySequence::Paste) ||
            (key->key() == Qt::Key_Insert && modifiers == Qt::ShiftModifier)) {
            if (OnPaste)
                OnPaste(ClipboardText());
            return true;
        }
        // Example: Letter 'P' gives 'P'|0x20 = 'p', 'p'-'a' = 15, so Key_A+15 = Key_P; Shift+P
        // does not match.
        if (Letter && modifiers == Qt::NoModifier && key->key() == Qt::Key_A + (Letter | 0x20) - 'a') {
            // A held key calls OnLetter once; its repeats are swallowed without a call.
            if (!key->isAutoRepeat() && OnLetter)
                OnLetter();
            return true;
        }
        if (key->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) {
            const int spot = viewer_->Keyboard().CurrentSpot();
            if (spot < 0) {
                OpenMenu({}, viewer_->mapToGlobal(QPoint(0, 0)));
            } else {
                const QRect rect = SpotRect(*viewer_, spot);
                OpenMenu(viewer_->Keyboard().Grid().Spots()[static_cast<std::size_t>(spot)].target,
                         viewer_->mapToGlobal(rect.bottomLeft()));
            }
            return true;
        }
        return false;
    }
    case QEvent::ContextMenu: {
        auto* menu = static_cast<QContextMenuEvent*>(event);
        // The Menu key arrives as a key press too, and opened the menu there.
        if (menu->reason() == QContextMenuEvent::Keyboard)
            return true;
        // Pointer y 10 with ScrollTop 200 is tested at page y 210.
        const std::string target(html::HitTest(viewer_->Page(), menu->pos().x(), menu->pos().y() + viewer_->ScrollTop()).target);
        OpenMenu(target, menu->globalPos());
        return true;
    }
    case QEvent::ToolTip: {
        auto* help = static_cast<QHelpEvent*>(event);
        const html::GridCell cell = viewer_->Keyboard().Grid().CellAtPoint(help->pos().x(), help->pos().y() + viewer_->ScrollTop());
        const int spot = viewer_->Keyboard().Grid().SpotAt(cell);
        // The tip is looked up through the grid cell under the pointer, not through HitTest.
        const std::string hint = spot >= 0 && TipFor ? TipFor(viewer_->Keyboard().Grid().Spots()[static_cast<std::size_t>(spot)].target) : std::string();
        // An empty hint hides any tip left from another hot spot, and true keeps the viewer's own
        // tooltip handling out.
        if (hint.empty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), QString::fromStdString(hint), viewer_, SpotRect(*viewer_, spot));
        return true;
    }
    default: return false;
    }
}

} // namespace huebox
