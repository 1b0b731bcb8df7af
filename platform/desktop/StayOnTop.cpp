/*
 * Tracks and sets a window's "above" state over XCB. The constructor interns three atoms. It then
 * installs a native filter for X property changes and an event filter for Show, and reads once.
 * Refresh reads _NET_SUPPORTED on the root and _NET_WM_STATE on the window, and emits Changed only
 * when either value differs from the stored one. Request sets the flag on the widget and on its
 * QWindow. Outside X11 the constructor stops early, so both values stay false and Refresh does
 * nothing.
 */
#include "platform/desktop/StayOnTop.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace huebox {

namespace {

xcb_connection_t* X11Connection()
{
    // The X11 native interface exists only on the xcb platform, so the connection is null
    // elsewhere.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

std::uint32_t InternAtom(xcb_connection_t* connection, const char* name)
{
    // With only_if_exists at 0, the server creates the atom if it does not know it yet. Replies
    // are released with free.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(xcb_intern_atom_reply(connection, cookie, nullptr),
                                                                         &std::free);
    // 0 on failure, which ListHolds treats as "not held".
    return reply ? reply->atom : 0;
}

xcb_window_t RootWindow(xcb_connection_t* connection)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    // Takes the first screen's root; 0 when the setup lists no screen.
    return screens.rem > 0 ? screens.data->root : 0;
}

// Whether the window's atom-list property holds the atom.
bool ListHolds(xcb_connection_t* connection, xcb_window_t window, std::uint32_t property, std::uint32_t atom)
{
    if (!window || !property || !atom)
        return false;
    // The length is in 32-bit units, so at most 4096 atoms are read.
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 4096);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(xcb_get_property_reply(connection, cookie, nullptr),
                                                                          &std::free);
    // An atom list is stored in 32-bit items; any other format is treated as not holding the atom.
    if (!reply || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes; dividing by 4 gives the number of atoms.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i)
        if (atoms[i] == atom)
            return true;
    return false;
}

} // namespace

TStayOnTop::TStayOnTop(QWidget* window, QObject* parent) : QObject(parent), window_(window)
{
    xcb_connection_t* connection = X11Connection();
    x11_ = connection != nullptr;
    if (!x11_)
        return;
    stateAtom_ = InternAtom(connection, "_NET_WM_STATE");
    aboveAtom_ = InternAtom(connection, "_NET_WM_STATE_ABOVE");
    supportedAtom_ = InternAtom(connection, "_NET_SUPPORTED");
    // The native filter sees every X event the application receives; nativeEventFilter picks out
    // the relevant ones.
    QCoreApplication::instance()->installNativeEventFilter(this);
    window->installEventFilter(this);
    // An initial read, so Supported() and Above() hold real values before any Changed.
    Refresh();
}

bool TStayOnTop::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::Show)
        QMetaObject::invokeMethod(this, &TStayOnTop::Refresh, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

TStayOnTop::~TStayOnTop()
{
    // The native filter was installed only on X11, and can be removed only while the application
    // exists.
    if (x11_ && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool TStayOnTop::ReadSupported() const
{
    xcb_connection_t* connection = X11Connection();
    return connection && ListHolds(connection, RootWindow(connection), supportedAtom_, aboveAtom_);
}

bool TStayOnTop::ReadAbove() const
{
    xcb_connection_t* connection = X11Connection();
    // Checked before winId(), which would otherwise make the widget create its native window just
    // to be read.
    if (!connection || !window_ || !window_->windowHandle())
        return false;
    return ListHolds(connection, static_cast<xcb_window_t>(window_->winId()), stateAtom_, aboveAtom_);
}

void TStayOnTop::Refresh()
{
    if (!x11_)
        return;
    const bool supported = ReadSupported();
    const bool above = ReadAbove();
    // Repeated property events that change nothing emit no signal.
    if (supported == supported_ && above == above_)
        return;
    supported_ = supported;
    above_ = above;
    emit Changed();
}

void TStayOnTop::Request(bool on)
{
    if (!window_)
        return;
    // QWidget::setWindowFlags would hide the window and show it again (moved and activated).
    // The widget learns the flag without acting on it, so that it keeps it should it be shown
    // again, and the window system is told directly: on X11 a _NET_WM_STATE request to the window
    // manager, which leaves the window mapped where it is.
    Qt::WindowFlags flags = window_->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    window_->overrideWindowFlags(flags);
    // A window never shown has no handle yet; then only the widget's flag is set, and that flag is
    // used when the window is created.
    if (QWindow* handle = window_->windowHandle())
        handle->setFlag(Qt::WindowStaysOnTopHint, on);
}

bool TStayOnTop::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t" || !window_ || !window_->windowHandle())
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The high bit marks events sent by another client; it is masked so that those count too.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    // A state change counts only on this window, but a change to the supported list counts on any
    // window.
    if ((notify->atom == stateAtom_ && notify->window == static_cast<xcb_window_t>(window_->winId())) ||
        notify->atom == supportedAtom_) {
        // Read after the event has been handled: the widget keeps its flag in step with the state.
        QMetaObject::invokeMethod(this, [this] {
            Refresh();
            // When someone else, such as the window manager's menu, changed the state, the
            // window's flag is brought back in line with what was read.
            if (window_ && window_->windowHandle() &&
                window_->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint) != above_)
                Request(above_);
        }, Qt::QueuedConnection);
    }
    // The event is never consumed, so Qt still handles it.
    return false;
}

} // namespace huebox
