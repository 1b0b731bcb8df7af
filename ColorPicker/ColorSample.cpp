#include "ColorPicker/ColorSelectorForm.h"

#include "ColorPicker/Pages.h"
#include "platform/HTMLViewer.h"
#include "platform/Label.h"

namespace huebox {

void TColorSelectorForm::ShowColorSample(const std::string& code)
{
    lblColorNum->SetCaption(code);
    BuildSamplePage(*PageLines, code);
    ViewerDisplay->LoadStrings(*PageLines);
}

} // namespace huebox
