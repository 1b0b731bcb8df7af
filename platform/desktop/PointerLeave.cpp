#include "platform/desktop/PointerLeave.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

namespace huebox {

TPointerLeave::TPointerLeave(QWidget& widget, std::function<void()> left) : widget_(widget), left_(std::move(left))
{
    widget_.installEventFilter(this);
}

TPointerLeave::~TPointerLeave()
{
    if (nativeInstalled_)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void TPointerLeave::Watch(bool on)
{
    watching_ = on;
    if (on) {
        FollowWindow();
        // The window system's leaves matter only on X11; elsewhere (Wayland) every leave reaches
        // the toolkit.
        if (!nativeInstalled_ && QGuiApplication::platformName() == QLatin1String("xcb")) {
            QCoreApplication::instance()->installNativeEventFilter(this);
            nativeInstalled_ = true;
        }
    }
}

void TPointerLeave::FollowWindow()
{
    QWidget* window = widget_.window();
    if (window == window_ || window == &widget_)
        return;
    if (window_)
        window_->removeEventFilter(this);
    window_ = window;
    window_->installEventFilter(this);
}

bool TPointerLeave::eventFilter(QObject* watched, QEvent* event)
{
    if (!watching_)
        return false;
    if (watched == &widget_) {
        switch (event->type()) {
        case QEvent::Hide: Check(true); break;
        case QEvent::Move:
        case QEvent::Resize: Check(false); break;
        case QEvent::ParentChange: FollowWindow(); break;
        default: break;
        }
    } else if (watched == window_) {
        switch (event->type()) {
        case QEvent::Hide: Check(true); break;
        case QEvent::WindowStateChange: Check(window_->isMinimized()); break;
        case QEvent::WindowDeactivate:
        case QEvent::Resize: Check(false); break;
        default: break;
        }
    }
    return false;
}

bool TPointerLeave::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (!watching_ || !window_ || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_LEAVE_NOTIFY)
        return false;
    const auto* leave = static_cast<const xcb_leave_notify_event_t*>(message);
    // A leave the toolkit reports itself reaches the widget as a leave event.
    if (leave->mode != XCB_NOTIFY_MODE_GRAB || leave->event != static_cast<xcb_window_t>(window_->winId()))
        return false;
    // The pointer still lies over the window, but what it does now goes elsewhere, unseen.
    Check(true);
    return false;
}

void TPointerLeave::Check(bool surely)
{
    surely_ = surely_ || surely;
    if (checkQueued_)
        return;
    checkQueued_ = true;
    // After the event in hand has been dealt with: a hide may be part of closing the window.
    QMetaObject::invokeMethod(
        this,
        [this] {
            checkQueued_ = false;
            const bool surely = std::exchange(surely_, false);
            if (!watching_)
                return;
            if (surely || !widget_.isVisible() || QApplication::widgetAt(QCursor::pos()) != &widget_)
                left_();
        },
        Qt::QueuedConnection);
}

} // namespace huebox
