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
#include <memory>
#include <xcb/xcb.h>

namespace huebox {

int ScreenWidth() { return QGuiApplication::primaryScreen()->geometry().width(); }
int ScreenHeight() { return QGuiApplication::primaryScreen()->geometry().height(); }
int ScreenPixelsPerInch()
{
    return static_cast<int>(std::lround(QGuiApplication::primaryScreen()->logicalDotsPerInch()));
}

namespace {
std::optional<bool> positionsKnownReplacement;
}

bool WindowPositionsKnown()
{
    if (positionsKnownReplacement)
        return *positionsKnownReplacement;
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void SetWindowPositionsKnown(std::optional<bool> known) { positionsKnownReplacement = known; }

QMargins WindowFrameMargins(const QWidget* window)
{
    const QWindow* handle = window ? window->windowHandle() : nullptr;
    if (!handle)
        return {};
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr) {
        static const xcb_atom_t extents = [connection] {
            constexpr char name[] = "_NET_FRAME_EXTENTS";
            std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
                xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr),
                &std::free);
            return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        }();
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(connection,
                                   xcb_get_property(connection, 0, static_cast<xcb_window_t>(handle->winId()), extents,
                                                    XCB_ATOM_CARDINAL, 0, 4),
                                   nullptr),
            &std::free);
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) == 16) {
            const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
            return QMargins(int(values[0]), int(values[2]), int(values[1]), int(values[3]));
        }
    }
    return handle->frameMargins();
}

void MinimizeAllWindows()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->showMinimized();
}

} // namespace huebox
