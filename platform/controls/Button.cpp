/*
 * Turns Qt's clicked signal into OnClick, passing the button itself.
 */
#include "platform/controls/Button.h"

namespace huebox {

TButton::TButton(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { OnClick(this); });
}

} // namespace huebox
