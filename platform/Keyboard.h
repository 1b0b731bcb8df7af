#pragma once
// The state of the modifier keys at this moment.

namespace huebox {

enum class TModifierKey { Control, Shift, Alt };

// True while the key is held down.
bool IsKeyDown(TModifierKey key);

} // namespace huebox
