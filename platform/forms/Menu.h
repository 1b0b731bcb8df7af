#pragma once
// The window's menu bar: commands that stand directly on the bar.

#include "platform/forms/Component.h"

#include <QObject>

class QAction;

namespace huebox {

class TMenuItem : public QObject, public TComponent {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
public:
    explicit TMenuItem(QObject* owner = nullptr);
    QString caption() const;
    void setCaption(const QString& caption);
    QAction* Action() const { return action_; }
    // What a click on the command does.
    void Click() { OnClick(this); }

    TNotifyEvent OnClick;

private:
    QAction* action_;
};

class TMainMenu : public QObject, public TComponent {
    Q_OBJECT
public:
    explicit TMainMenu(QObject* owner = nullptr) : QObject(owner) {}
    // The items in the order of the description.
    QList<TMenuItem*> Items() const { return findChildren<TMenuItem*>(Qt::FindDirectChildrenOnly); }
};

} // namespace huebox
