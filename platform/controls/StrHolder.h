#pragma once
// Lines of text kept in a window description (StrData), read through Strings.

#include "platform/core/StringList.h"
#include "platform/forms/Component.h"

#include <QObject>

namespace huebox {

class TStrHolder : public QObject, public TComponent {
    Q_OBJECT
public:
    explicit TStrHolder(QObject* owner = nullptr) : QObject(owner) {}
    TStringList& Strings() { return strings_; }
    const TStringList& Strings() const { return strings_; }
    void DefineProperties(TFiler& filer) override;

private:
    TStringList strings_;
};

} // namespace huebox
