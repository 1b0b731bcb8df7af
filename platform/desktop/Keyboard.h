#pragma once
// The state of the modifier keys at this moment.

#include <functional>

namespace huebox {

enum class TModifierKey { Control, Shift, Alt };

// True while the key is held down.
bool IsKeyDown(TModifierKey key);

// Tests replace the keyboard to stand for keys held at a click; an empty function restores the
// real one.
void SetKeyStateSource(std::function<bool(TModifierKey)> source);

} // namespace huebox
