/*
 * Answers whether Control, Shift or Alt is held, asking a replaceable function first and Qt's live
 * modifier state otherwise.
 */
#include "platform/desktop/Keyboard.h"

#include <QGuiApplication>

namespace huebox {

namespace {
std::function<bool(TModifierKey)>& KeyStateSource()
{
    static std::function<bool(TModifierKey)> source;
    return source;
}
} // namespace

void SetKeyStateSource(std::function<bool(TModifierKey)> source) { KeyStateSource() = std::move(source); }

bool IsKeyDown(TModifierKey key)
{
    // A non-empty replacement answers alone, without Qt being asked.
    if (KeyStateSource())
        return KeyStateSource()(key);
    // Asks for the modifiers held now, not those of the last event handled.
    const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
    switch (key) {
    case TModifierKey::Control:
        return held.testFlag(Qt::ControlModifier);
    case TModifierKey::Shift:
        return held.testFlag(Qt::ShiftModifier);
    case TModifierKey::Alt:
        return held.testFlag(Qt::AltModifier);
    }
    return false;
}

} // namespace huebox
