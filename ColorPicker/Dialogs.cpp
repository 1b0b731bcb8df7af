// The two windows the main window opens: the About box and the hidden branding dialog.
#include "ColorPicker/ColorSelectorForm.h"

namespace huebox {

void TColorSelectorForm::About1Click(QObject*) {}

void TColorSelectorForm::Image1Click(QObject*) {}

} // namespace huebox
