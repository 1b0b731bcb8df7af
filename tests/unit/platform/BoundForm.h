#pragma once
// A window whose binding the build generates from forms/TBoundForm.hbd, as it does for the
// program's windows: its handlers write down what reached them.

#include "bindings/TBoundForm.h"
#include "platform/forms/Form.h"

#include <string>
#include <vector>

namespace huebox {

class TBoundForm : public TForm, public ui::TBoundForm {
    Q_OBJECT
public:
    std::vector<std::string> calls;
    // The fields as FormCreate found them: they are filled before the window's own handlers run.
    bool fieldsAtCreate = false;

    void FormCreate(QObject* sender);
    void Clicked(QObject* sender);
    void KeyTyped(QObject* sender, char& key);
    void ViewerHotSpotClick(QObject* sender, const std::string& target, bool& handled);
    void RollerChanged(QObject* sender, bool rollUp);

protected:
    void BindDescription() override { ui::TBoundForm::Bind(*this); }
    std::string DescriptionResource() const override;
};

} // namespace huebox
