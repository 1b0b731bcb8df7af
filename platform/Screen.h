#pragma once
// The primary screen, whole (not its work area), and what the window system tells about windows.

#include <optional>

namespace huebox {

int ScreenWidth();
int ScreenHeight();
// Pixels per inch of the primary screen (96 at the designed density).
int ScreenPixelsPerInch();

// Whether the window system tells a program where its windows are and moves them on request.
// Wayland does neither: there a window's position reads as 0,0 whatever it is.
bool WindowPositionsKnown();
// Makes WindowPositionsKnown() answer `known` (tests); nothing brings back the real answer.
void SetWindowPositionsKnown(std::optional<bool> known);

} // namespace huebox
