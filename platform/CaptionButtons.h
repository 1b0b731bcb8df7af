#pragma once
// The window's roll-up and always-on-top buttons.

#include "platform/Component.h"

#include <QObject>

namespace huebox {

// Rolls the window up to its menu bar and down again.
class TFormRoller : public QObject, public TComponent {
    Q_OBJECT
public:
    explicit TFormRoller(QObject* owner = nullptr) : QObject(owner) {}
    bool RollUp() const { return rollUp_; }

    // Raised once per completed change, with the new state.
    TEvent<QObject*, bool> OnRollerChanged;
    void DeclareEvents(TEventTable& events) override { events.Add("OnRollerChanged", OnRollerChanged); }

private:
    bool rollUp_ = false;
};

// Keeps the window above all others on request.
class TFormTopmost : public QObject, public TComponent {
    Q_OBJECT
public:
    explicit TFormTopmost(QObject* owner = nullptr) : QObject(owner) {}
    bool Topmost() const { return topmost_; }

private:
    bool topmost_ = false;
};

} // namespace huebox
