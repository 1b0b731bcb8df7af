#pragma once
// The primary screen, whole (not its work area), and what the window system tells about windows.

#include <QMargins>
#include <optional>

class QWidget;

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

// The widths of the frame the window manager puts around a shown window, as it last reported them:
// on X11 its _NET_FRAME_EXTENTS, which it updates with each change of state (Qt's own reading can
// still hold those of the maximised frame just after the window is un-maximised); elsewhere what
// the window system tells Qt.
QMargins WindowFrameMargins(const QWidget* window);

// Minimises every shown window of the program.
void MinimizeAllWindows();

} // namespace huebox
