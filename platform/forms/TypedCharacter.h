#pragma once
// The character a key press types, as OnKeyPress handlers receive it: the window's key preview and
// the HTML viewer report the same character for the same key.

class QKeyEvent;

namespace huebox {

// Escape 27, Return and Enter 13, Backspace 8; otherwise the printable character the key types:
// ASCII and Latin-1 as themselves, any other character as '?'. 0 when the key types nothing
// (modifiers, arrows, function keys, control combinations).
char TypedCharacter(const QKeyEvent& event);

} // namespace huebox
