/*
 * Reports the primary screen's size and density, and on X11 reads the window manager's frame
 * extents and window states from window properties. Test replacements override whether positions
 * are known and whether margins are reported. Off X11, frame margins come from Qt and window
 * states are not available.
 */
#include "platform/desktop/Screen.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace huebox {

// These assume a primary screen exists, since primaryScreen() is dereferenced without a check.
int ScreenWidth() { return QGuiApplication::primaryScreen()->geometry().width(); }
int ScreenHeight() { return QGuiApplication::primaryScreen()->geometry().height(); }
int ScreenPixelsPerInch()
{
    // Logical DPI rounded: 95.6 gives 96.
    return static_cast<int>(std::lround(QGuiApplication::primaryScreen()->logicalDotsPerInch()));
}

namespace {
// Set only by tests; when set, it replaces the platform check.
std::optional<bool> positionsKnownReplacement;
}

bool WindowPositionsKnown()
{
    if (positionsKnownReplacement)
        return *positionsKnownReplacement;
    // Any platform whose name starts with "wayland" reports positions as unknown.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void SetWindowPositionsKnown(std::optional<bool> known) { positionsKnownReplacement = known; }

namespace {

std::optional<bool> marginsUnreportedReplacement;

xcb_connection_t* X11Connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Null when not running on X11, which sends callers down the non-X11 path.
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                              nullptr),
        &std::free);
    // A failed request gives XCB_ATOM_NONE.
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit values of one of the window's properties; none when it is not set.
std::optional<std::vector<std::uint32_t>> Property32(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                                                     xcb_atom_t type)
{
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, 64), nullptr),
        &std::free);
    // Reads at most 64 values; a property of another format or an unset one gives none.
    if (!reply || reply->format != 32 || reply->type == XCB_ATOM_NONE)
        return std::nullopt;
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The value length is counted in bytes here, so dividing by 4 gives the number of 32-bit
    // values.
    return std::vector<std::uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

} // namespace

std::optional<QMargins> WindowFrameMargins(const QWidget* window)
{
    const QWindow* handle = window ? window->windowHandle() : nullptr;
    if (!handle || (marginsUnreportedReplacement && *marginsUnreportedReplacement))
        return std::nullopt;
    if (xcb_connection_t* connection = X11Connection()) {
        // Interned once per process, on the first X11 connection seen.
        static const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
        const auto values =
            Property32(connection, static_cast<xcb_window_t>(handle->winId()), extents, XCB_ATOM_CARDINAL);
        if (!values || values->size() != 4)
            return std::nullopt;
        // _NET_FRAME_EXTENTS is left, right, top, bottom, while QMargins takes left, top, right,
        // bottom.
        return QMargins(int((*values)[0]), int((*values)[2]), int((*values)[1]), int((*values)[3]));
    }
    // Qt's own margins are taken only from a shown window.
    if (!window->isVisible())
        return std::nullopt;
    return handle->frameMargins();
}

void MinimizeAllWindows()
{
    // Only visible top-level windows are minimised, so hidden ones stay hidden.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->showMinimized();
}

void SetFrameMarginsUnreported(std::optional<bool> unreported) { marginsUnreportedReplacement = unreported; }

std::optional<WindowManagerStates> ReportedWindowStates(const QWidget* window)
{
    const QWindow* handle = window ? window->windowHandle() : nullptr;
    xcb_connection_t* connection = X11Connection();
    if (!handle || !connection)
        return std::nullopt;
    static const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
    static const xcb_atom_t vertical = Atom(connection, "_NET_WM_STATE_MAXIMIZED_VERT");
    static const xcb_atom_t horizontal = Atom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ");
    static const xcb_atom_t shaded = Atom(connection, "_NET_WM_STATE_SHADED");
    static const xcb_atom_t hidden = Atom(connection, "_NET_WM_STATE_HIDDEN");
    static const xcb_atom_t fullScreen = Atom(connection, "_NET_WM_STATE_FULLSCREEN");
    WindowManagerStates states;
    const auto atoms = Property32(connection, static_cast<xcb_window_t>(handle->winId()), state, XCB_ATOM_ATOM);
    // An unset _NET_WM_STATE still yields states, all false; only a missing window or a non-X11
    // platform gives none.
    for (const std::uint32_t atom : atoms.value_or(std::vector<std::uint32_t>{})) {
        states.maximisedVertically |= atom == vertical;
        states.maximisedHorizontally |= atom == horizontal;
        states.shaded |= atom == shaded;
        states.hidden |= atom == hidden;
        states.fullScreen |= atom == fullScreen;
    }
    return states;
}

} // namespace huebox
