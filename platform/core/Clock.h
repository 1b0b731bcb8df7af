#pragma once
// The current second of the local time (0..59); tests choose it.

#include <functional>

namespace huebox {

int CurrentLocalSecond();
// Replaces the clock; an empty function restores the real one.
void SetLocalSecondSource(std::function<int()> source);

} // namespace huebox
