#include "platform/desktop/ScreenColourPick.h"

#include "platform/desktop/ScreenPickOverlay.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace huebox {

namespace {

bool OnX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }
// A Wayland session, whether the program runs there natively or through XWayland (its usual way
// there): an X11 client under XWayland sees only the X11 windows on its root, not the screen.
bool OnWayland()
{
    const char* display = std::getenv("WAYLAND_DISPLAY");
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) || (display && *display);
}

} // namespace

TScreenPickSupport ScreenPickSupport()
{
    if (OnWayland()) {
        if (PortalAvailable())
            return {true, {}};
        return {false, "Picking from the screen on Wayland needs the desktop portal (xdg-desktop-portal), "
                       "and none answers on the session bus"};
    }
    if (OnX11())
        return {true, {}};
    return {false, "Picking from the screen needs an X11 or Wayland desktop; this one ("
                       + QGuiApplication::platformName().toStdString() + ") shows no screen to pick from"};
}

void PickScreenColour(QWidget* window, TScreenPickDone done)
{
    if (!OnWayland()) {
        if (OnX11())
            (new TScreenPickOverlay(std::move(done)))->Start();
        else
            QTimer::singleShot(0, [done = std::move(done)] { done(std::nullopt, ScreenPickSupport().reason); });
        return;
    }
    // The portal places its picker over the window that asked: named by its X11 id under XWayland;
    // a native Wayland window has no public handle without an extra protocol, so none is given then.
    std::string parent;
    if (OnX11() && window)
        parent = "x11:" + QString::number(window->window()->winId(), 16).toStdString();
    PickScreenColourViaPortal(parent, std::move(done));
}

} // namespace huebox
