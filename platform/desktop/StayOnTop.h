#pragma once
// A window's "always on top" state as the window system has it: whether the window system takes
// the request at all, the request, and the state read back whenever it changes, whoever changed it
// (the window manager's own menu included).
//
// On X11 the request is taken where the window manager lists _NET_WM_STATE_ABOVE among the hints
// it supports (_NET_SUPPORTED); the state is _NET_WM_STATE_ABOVE in the window's _NET_WM_STATE.
// Elsewhere (Wayland, offscreen) there is no such request.

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>

namespace huebox {

class TStayOnTop : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit TStayOnTop(QWidget* window, QObject* parent = nullptr);
    ~TStayOnTop() override;

    // Whether the window system takes the request, as last read.
    bool Supported() const { return supported_; }
    // Whether the window is above the others, as last read.
    bool Above() const { return above_; }
    // Asks for the state; Changed() follows once the window system has made it so.
    void Request(bool on);
    // Reads both again (the window manager may have changed since).
    void Refresh();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    // Reads the state again each time the window is shown.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void Changed();

private:
    bool ReadSupported() const;
    bool ReadAbove() const;

    QPointer<QWidget> window_;
    bool x11_ = false;
    bool supported_ = false;
    bool above_ = false;
    std::uint32_t stateAtom_ = 0;
    std::uint32_t aboveAtom_ = 0;
    std::uint32_t supportedAtom_ = 0;
};

} // namespace huebox
