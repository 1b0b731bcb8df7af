#include "ColorPicker/ColorSelectorForm.h"

#include "platform/controls/Label.h"
#include "platform/controls/URLLabel.h"
#include "platform/core/Files.h"

namespace huebox {

namespace {
// A sales line and an address; two lines longer than this together are no branding file.
constexpr std::size_t kMaxBrandingFileBytes = 1 << 20;
} // namespace

void TColorSelectorForm::LoadBranding()
{
    BrandingFile = BrandingFileInEffect(folders_);
    if (!FileExists(BrandingFile))
        return;
    // A pipe, a device or an oversized file is ignored as a file of the wrong shape is.
    if (!PageLines->LoadTextFile(BrandingFile, 2, kMaxBrandingFileBytes))
        return;
    if (PageLines->Count() != 2)
        return;
    lblSell->SetCaption((*PageLines)[0]);
    urllblLink->SetCaption((*PageLines)[1]);
    urllblLink->SetURL((*PageLines)[1]);
}

} // namespace huebox
