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
// the window system tells Qt. None when nobody has reported them: on X11 a window manager that sets
// no _NET_FRAME_EXTENTS (XWayland under weston, say) and a window not shown yet; Qt's guess from the
// window tree is not taken for a report.
std::optional<QMargins> WindowFrameMargins(const QWidget* window);
// Makes WindowFrameMargins() report nothing (tests: a window manager that tells no frame widths);
// std::nullopt brings back the real answer.
void SetFrameMarginsUnreported(std::optional<bool> unreported);

// The states the window manager has put the window in (on X11 its _NET_WM_STATE, read when asked,
// so it can be ahead of what Qt has taken in); none where the window system tells nothing of them.
struct WindowManagerStates {
    bool maximisedVertically = false;
    bool maximisedHorizontally = false;
    // Rolled up to its title bar by the window manager.
    bool shaded = false;
    bool hidden = false;
    bool fullScreen = false;
    // Any state in which the window does not stand in its normal frame.
    bool AnyOutOfNormal() const
    {
        return maximisedVertically || maximisedHorizontally || shaded || hidden || fullScreen;
    }
};
std::optional<WindowManagerStates> ReportedWindowStates(const QWidget* window);

// Minimises every shown window of the program.
void MinimizeAllWindows();

} // namespace huebox
