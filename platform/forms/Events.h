#pragma once
// Events of the window controls. An event holds at most one handler, like a method pointer that the
// window description assigns by the handler's name; a component may read the handler it holds and
// put its own in front of it (the placement component does that with the window's show event).

#include <any>
#include <functional>
#include <map>
#include <string>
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

private:
    Handler handler_;
};

using TNotifyEvent = TEvent<QObject*>;

// Handlers a window offers to its description, by name ("FormCreate", "Close1Click").
class THandlerTable {
public:
    template <class Owner, class... Args>
    void Add(const std::string& name, Owner* owner, void (Owner::*method)(Args...))
    {
        handlers_[name] = std::function<void(Args...)>(
            [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); });
    }
    const std::any* Find(const std::string& name) const
    {
        const auto it = handlers_.find(name);
        return it == handlers_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, std::any> handlers_;
};

// Events a component offers to a description ("OnClick"). Binding fails when the handler's
// parameters do not match the event's.
class TEventTable {
public:
    template <class... Args>
    void Add(const std::string& name, TEvent<Args...>& event)
    {
        binders_[name] = [&event](const std::any& handler) {
            const auto* fn = std::any_cast<std::function<void(Args...)>>(&handler);
            if (!fn)
                return false;
            event.Set(*fn);
            return true;
        };
    }
    bool Has(const std::string& name) const { return binders_.count(name) != 0; }
    // False when the handler's parameters do not fit the event.
    bool Bind(const std::string& name, const std::any& handler) const { return binders_.at(name)(handler); }

private:
    std::map<std::string, std::function<bool(const std::any&)>> binders_;
};

} // namespace huebox
