/*
 * A menu item owns a QAction, whose triggered signal runs Click and so OnClick; the caption is
 * stored as the action's text.
 */
#include "platform/forms/Menu.h"

#include <QAction>

namespace huebox {

TMenuItem::TMenuItem(QObject* owner) : QObject(owner), action_(new QAction(this))
{
    connect(action_, &QAction::triggered, this, [this] { Click(); });
}

QString TMenuItem::caption() const { return action_->text(); }
void TMenuItem::setCaption(const QString& caption) { action_->setText(caption); }

} // namespace huebox
