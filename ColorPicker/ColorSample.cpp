/*
 * Shows a colour code in the sample label and loads the sample page built for that code into the
 * viewer.
 */
#include "ColorPicker/ColorSelectorForm.h"

#include "ColorPicker/Pages.h"
#include "platform/controls/Label.h"
#include "platform/viewer/HTMLViewer.h"

namespace huebox {

void TColorSelectorForm::ShowColorSample(const std::string& code)
{
    lblColorNum->SetCaption(code);
    // PageLines is shared scratch, so whatever it held before is overwritten here.
    BuildSamplePage(*PageLines, code);
    ViewerDisplay->LoadStrings(*PageLines);
}

} // namespace huebox
