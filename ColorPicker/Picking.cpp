// Picking from the palette and from the recent row.
#include "ColorPicker/ColorSelectorForm.h"

#include "platform/controls/Edit.h"

namespace huebox {

// Handles hovering and clicking in the chart and in the recent row. Hovering over a cell shows its
// sample, and clicking copies its code. Only clicks in the chart add to the recent list, and only
// hovers in the chart also refresh the promotion.
void TColorSelectorForm::CopyToClipboard(const std::string& code)
{
    // The clipboard is reached through the hidden edit: the text is set, selected and copied,
    // replacing whatever the edit held.
    Edit1->SetText(code);
    Edit1->SelectAll();
    Edit1->CopyToClipboard();
}

void TColorSelectorForm::ViewerHotSpotCovered(QObject*, const std::string& SRC)
{
    ShowColorSample(SRC);
    RotatePromoLink();
}

void TColorSelectorForm::ViewerHotSpotClick(QObject*, const std::string& SRC, bool&)
{
    CopyToClipboard(SRC);
    AddRecentColor(SRC);
}

void TColorSelectorForm::ViewerMRUHotSpotCovered(QObject*, const std::string& SRC) { ShowColorSample(SRC); }

// Clicks in the recent row only copy; the recent list is left as it is.
void TColorSelectorForm::ViewerMRUHotSpotClick(QObject*, const std::string& SRC, bool&) { CopyToClipboard(SRC); }

} // namespace huebox
