#pragma once
// Picking a colour off the screen. On X11 the program does it itself: the pointer becomes a
// crosshair over the whole screen (pointer and keyboard grabbed) with a magnifier beside it; a click
// (or Return) samples the pixel under it, Escape or a right click cancels. On Wayland, where a
// program may not read the screen (natively or through XWayland, which shows an X11 client only the
// X11 windows), the desktop portal's Screenshot.PickColor does it over D-Bus.

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace huebox {

struct TScreenColour {
    int r = 0;
    int g = 0;
    int b = 0;
};

struct TScreenPickSupport {
    bool possible = false;
    std::string reason; // why not, when it is not
};

// Whether this desktop lets the program pick from the screen (asked each time a menu opens: a portal
// may come and go).
TScreenPickSupport ScreenPickSupport();

// The result of a pick: the colour; nothing with an empty `error` when the user cancelled.
using TScreenPickDone = std::function<void(std::optional<TScreenColour> colour, const std::string& error)>;

// Starts a pick and returns at once; `done` is called exactly once, later, from the event loop.
void PickScreenColour(QWidget* window, TScreenPickDone done);

// Whether a desktop portal answers on the session bus, or can be started there.
bool PortalAvailable();

// The portal's way alone, on the session bus (what Wayland uses; the tests use it with a portal of
// their own).
void PickScreenColourViaPortal(const std::string& parentWindow, TScreenPickDone done);

} // namespace huebox
