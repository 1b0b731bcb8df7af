#pragma once
// The primary screen, whole (not its work area).

namespace huebox {

int ScreenWidth();
int ScreenHeight();
// Pixels per inch of the primary screen (96 at the designed density).
int ScreenPixelsPerInch();

} // namespace huebox
