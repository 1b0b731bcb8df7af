#pragma once
// What assistive tools (screen readers, through AT-SPI on Linux) see of the program's controls
// where Qt's own description falls short: the HTML viewers (see HTMLViewerAccessible.h), the
// hyperlink labels as links with their address and a press action, the roll-up and pin buttons
// as named toggles with their state, and panels without the children they keep hidden (whose
// events are not told either).
// Also makes the Menu key and Shift+F10 open the window's menu from a viewer or the menu bar (the Menu
// key on a viewer with a menu of its own opens that menu instead).

namespace huebox {

// Safe to call again.
void InstallAccessibility();

} // namespace huebox
