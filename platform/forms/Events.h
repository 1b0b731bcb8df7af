#pragma once
// Events of the window controls. An event holds at most one handler, like a method pointer: the
// binding generated from the window's description connects each event it assigns to the window's
// handler of that name (see Connect). A component may read the handler an event holds and put its
// own in front of it (the placement component does that with the window's show event).

#include <functional>
#include <type_traits>
#include <utility>

class QObject;

namespace huebox {

template <class... Args>
class TEvent {
public:
    using Handler = std::function<void(Args...)>;

    void Set(Handler handler) { handler_ = std::move(handler); }
    const Handler& Get() const { return handler_; }
    explicit operator bool() const { return static_cast<bool>(handler_); }
    void operator()(Args... args) const
    {
        if (handler_)
            handler_(args...);
    }

    // Makes the window's method the handler. The method's parameters must be the event's exactly:
    // a handler that does not fit is a compile error on the line that names it.
    template <class Window>
    void Connect(Window* window, void (std::type_identity_t<Window>::*method)(Args...))
    {
        handler_ = [window, method](Args... args) { (window->*method)(std::forward<Args>(args)...); };
    }

private:
    Handler handler_;
};

using TNotifyEvent = TEvent<QObject*>;

} // namespace huebox
