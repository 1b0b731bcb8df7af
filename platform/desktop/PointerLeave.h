#pragma once
// Tells a widget, from events alone, that the pointer has left it by a way the toolkit does not
// report as a leave: its window hidden, minimised, made inactive or resized away from the pointer,
// the widget moved or hidden, or the window system handing the pointer to another program or the
// window manager (a grab: X11 then says the pointer left the window, and the toolkit passes that
// over). Nothing is asked of the window system while nothing happens: a resting pointer costs
// nothing.

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace huebox {

class TPointerLeave : public QObject, public QAbstractNativeEventFilter {
public:
    // `left` is called (from the event loop, never inside another widget's event) once the pointer
    // is found away from `widget` after one of those events, while Watch() is on.
    TPointerLeave(QWidget& widget, std::function<void()> left);
    ~TPointerLeave() override;

    // On while the widget shows something for the pointer resting on it.
    void Watch(bool on);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Looks at once whether the pointer is still over the widget; `surely`: it has gone.
    void Check(bool surely);
    void FollowWindow();

    QWidget& widget_;
    std::function<void()> left_;
    QPointer<QWidget> window_;
    bool watching_ = false;
    bool nativeInstalled_ = false;
    bool checkQueued_ = false;
    bool surely_ = false;
};

} // namespace huebox
