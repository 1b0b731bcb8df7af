#pragma once
// A control that can tell where it paints nothing but one plain colour. A transparent label over
// such a spot paints that colour itself, so that a new caption repaints the label alone and not the
// control beneath it as well.

#include <QColor>
#include <QEvent>
#include <QRect>

#include <optional>

class QWidget;

namespace huebox {

class TPlainBackdrop {
public:
    // The one colour the control paints everywhere in area (in its own coordinates), if it does.
    virtual std::optional<QColor> PlainColorIn(const QRect& area) const = 0;

protected:
    ~TPlainBackdrop() = default;
    // Tells the control's children that what it paints beneath them may have changed.
    static void NotifyChildren(QWidget& control);
};

// What NotifyChildren sends each child.
QEvent::Type BackdropChangeEvent();

} // namespace huebox
