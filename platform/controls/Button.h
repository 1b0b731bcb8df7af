#pragma once
// A push button with a caption ("&Accept": Alt+A presses it).

#include "platform/forms/Component.h"

#include <QPushButton>

namespace huebox {

class TButton : public QPushButton, public TComponent {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ text WRITE setText)
    // The default button is pressed by Enter; the cancel button by Escape.
    Q_PROPERTY(bool Default READ isDefault WRITE setDefault)
    Q_PROPERTY(bool Cancel READ cancel WRITE setCancel)
public:
    explicit TButton(QWidget* parent = nullptr);
    bool cancel() const { return cancel_; }
    void setCancel(bool cancel) { cancel_ = cancel; }

    TNotifyEvent OnClick;

private:
    bool cancel_ = false;
};

} // namespace huebox
