#pragma once
// A one-line edit. The main window also uses a hidden one to put text on the clipboard.

#include "platform/forms/Component.h"

#include <QLineEdit>
#include <string>

namespace huebox {

class TEdit : public QLineEdit, public TComponent {
    Q_OBJECT
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(int MaxLength READ maxLength WRITE setMaxLength)
public:
    explicit TEdit(QWidget* parent = nullptr);

    std::string Text() const { return text().toStdString(); }
    void SetText(const std::string& text) { setText(QString::fromStdString(text)); }
    void SelectAll() { selectAll(); }
    // Copies the selected text to the clipboard (nothing when nothing is selected).
    void CopyToClipboard();

    TNotifyEvent OnChange;
};

} // namespace huebox
