#include "ColorPicker/ColorSelectorForm.h"

#include "platform/controls/Label.h"
#include "platform/controls/URLLabel.h"
#include "platform/core/Files.h"

namespace huebox {

void TColorSelectorForm::LoadBranding()
{
    BrandingFile = ExtractFilePath(ProgramFilePath()) + "ed~.dlx";
    if (!FileExists(BrandingFile))
        return;
    PageLines->LoadFromFile(BrandingFile);
    if (PageLines->Count() != 2)
        return;
    lblSell->SetCaption((*PageLines)[0]);
    urllblLink->SetCaption((*PageLines)[1]);
    urllblLink->SetURL((*PageLines)[1]);
}

} // namespace huebox
