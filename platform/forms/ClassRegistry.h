#pragma once
// The classes a window description may name, by their description names ("TPanel").

#include <QObject>
#include <QWidget>
#include <functional>
#include <map>
#include <string>

namespace huebox {

class TClassRegistry {
public:
    // Creates an object of the class: `owner` is the window, `parent` the control that contains it.
    using Factory = std::function<QObject*(QObject* owner, QWidget* parent)>;

    static TClassRegistry& Instance();
    void Register(const std::string& className, Factory factory);
    // Null when the class is not registered.
    QObject* Create(const std::string& className, QObject* owner, QWidget* parent) const;
    bool Has(const std::string& className) const { return factories_.count(className) != 0; }

private:
    std::map<std::string, Factory> factories_;
};

template <class Control>
void RegisterControl(const std::string& className)
{
    TClassRegistry::Instance().Register(className, [](QObject*, QWidget* parent) -> QObject* {
        return new Control(parent);
    });
}

template <class Component>
void RegisterComponent(const std::string& className)
{
    TClassRegistry::Instance().Register(className, [](QObject* owner, QWidget*) -> QObject* {
        return new Component(owner);
    });
}

// Registers every class of the platform (panels, labels, viewers, ...). Safe to call again.
void RegisterPlatformClasses();

} // namespace huebox
