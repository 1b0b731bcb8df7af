/*
 * Asks Qt for the live modifier state rather than the last event's, so the answer holds between
 * events too.
 */
#include "platform/Keyboard.h"

#include <QGuiApplication>

namespace huebox {

bool IsKeyDown(TModifierKey key)
{
    const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
    switch (key) {
    case TModifierKey::Control:
        return held.testFlag(Qt::ControlModifier);
    case TModifierKey::Shift:
        return held.testFlag(Qt::ShiftModifier);
    case TModifierKey::Alt:
        return held.testFlag(Qt::AltModifier);
    }
    // Reached only for a value outside the enum's three members.
    return false;
}

} // namespace huebox
