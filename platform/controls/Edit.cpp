#include "platform/controls/Edit.h"

#include <QClipboard>
#include <QGuiApplication>

namespace huebox {

TEdit::TEdit(QWidget* parent) : QLineEdit(parent)
{
    // Every change of the text, typed or set by the program, is a change.
    connect(this, &QLineEdit::textChanged, this, [this] { OnChange(this); });
}

void TEdit::CopyToClipboard()
{
    // QLineEdit::copy() refuses while the edit is hidden or in password mode; the hidden edit of
    // the main window still has to reach the clipboard.
    if (hasSelectedText())
        QGuiApplication::clipboard()->setText(selectedText());
}

} // namespace huebox
