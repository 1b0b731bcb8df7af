#pragma once
// The window class of TPickerForm.hbd in three states: as its description names its handlers
// (PICKER_FITS), with the click handler renamed in the class alone (PICKER_RENAMED), and with the
// handler given parameters that do not fit the event (PICKER_WRONG_PARAMETERS).

#include "bindings/TPickerForm.h"
#include "platform/forms/Form.h"

#include <string>

namespace huebox {

class TPickerForm : public TForm, public ui::TPickerForm {
public:
    void FormCreate(QObject*) {}
#if defined(PICKER_FITS)
    void ViewerHotSpotClick(QObject*, const std::string&, bool&) {}
#elif defined(PICKER_RENAMED)
    void ViewerHotSpotClicked(QObject*, const std::string&, bool&) {}
#elif defined(PICKER_WRONG_PARAMETERS)
    void ViewerHotSpotClick(QObject*, const std::string&) {}
#endif

protected:
    void BindDescription() override { ui::TPickerForm::Bind(*this); }
};

} // namespace huebox
