/*
 * Maps a key press to one 8-bit character for key-press handlers.
 */
#include "platform/forms/TypedCharacter.h"

#include <QKeyEvent>

namespace huebox {

char TypedCharacter(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Escape: return 27;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    default: break;
    }
    const QString text = event.text();
    // Composed strings and characters that cannot be printed type nothing. For example, ç (231)
    // passes unchanged and € (8364) becomes '?'.
    if (text.size() != 1 || !text[0].isPrint())
        return 0;
    const char16_t code = text[0].unicode();
    return code < 256 ? static_cast<char>(code) : '?';
}

} // namespace huebox
