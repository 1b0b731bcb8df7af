#pragma once
// The classes a window description may name, by their description names ("TPanel"): how to make
// one at run time, and which C++ class and header the build's generated bindings use for it.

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
    struct Entry {
        Factory factory;
        std::string typeName; // "huebox::TButton"
        std::string header;   // "platform/controls/Button.h"
    };

    static TClassRegistry& Instance();
    void Register(const std::string& className, Entry entry);
    // Null when the class is not registered.
    QObject* Create(const std::string& className, QObject* owner, QWidget* parent) const;
    const Entry* Find(const std::string& className) const;
    bool Has(const std::string& className) const { return factories_.count(className) != 0; }

private:
    std::map<std::string, Entry> factories_;
};

// A control: made inside the control that contains it. `header` declares the class.
template <class Control>
void RegisterControl(const std::string& className, const std::string& header)
{
    static_assert(QtPrivate::HasQ_OBJECT_Macro<Control>::Value, "the bindings name the class by its meta-object");
    TClassRegistry::Instance().Register(
        className, {[](QObject*, QWidget* parent) -> QObject* { return new Control(parent); },
                    Control::staticMetaObject.className(), header});
}

// A non-visual component: owned by the window. `header` declares the class.
template <class Component>
void RegisterComponent(const std::string& className, const std::string& header)
{
    static_assert(QtPrivate::HasQ_OBJECT_Macro<Component>::Value, "the bindings name the class by its meta-object");
    TClassRegistry::Instance().Register(
        className, {[](QObject* owner, QWidget*) -> QObject* { return new Component(owner); },
                    Component::staticMetaObject.className(), header});
}

// Registers every class of the platform (panels, labels, viewers, ...). Safe to call again.
void RegisterPlatformClasses();

} // namespace huebox
