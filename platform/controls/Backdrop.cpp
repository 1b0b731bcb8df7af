/*
 * Supplies the event type that backdrops send to their direct child widgets when what they paint
 * beneath them may have changed.
 */
#include "platform/controls/Backdrop.h"

#include <QCoreApplication>
#include <QWidget>

namespace huebox {

QEvent::Type BackdropChangeEvent()
{
    // Registered on the first call only, so every caller gets the same type.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void TPlainBackdrop::NotifyChildren(QWidget& control)
{
    // Direct children only; non-widget children get nothing.
    for (QObject* child : control.children())
        if (child->isWidgetType()) {
            QEvent event(BackdropChangeEvent());
            QCoreApplication::sendEvent(child, &event);
        }
}

} // namespace huebox
