#include "ColorPicker/ColorSelectorForm.h"

#include "ColorPicker/Pages.h"
#include "platform/core/Files.h"
#include "platform/viewer/HTMLViewer.h"

#include <array>

namespace huebox {

namespace {
constexpr int kRecentCount = 12;
constexpr std::array<const char*, kRecentCount> kDefaultRecentColors{
    "#ff0000", "#ff00FF", "#0000CC", "#009900", "#FFFF00", "#FF9933",
    "#990000", "#CC00CC", "#66FF00", "#66FFFF", "#6600FF", "#000000"};
// The program writes 12 short lines; twelve lines longer than this together are no list of its own.
constexpr std::size_t kMaxRecentFileBytes = 1 << 20;
} // namespace

void TColorSelectorForm::LoadRecentColors()
{
    RecentColors->Clear();
    // Only the first lines can decide; a pipe, a device or an oversized file is not a usable list.
    if (FileExists(RecentColorsFile))
        RecentColors->LoadTextFile(RecentColorsFile, kRecentCount, kMaxRecentFileBytes);
    if (RecentColors->Count() == kRecentCount && (*RecentColors)[0].rfind('#', 0) == 0)
        return;
    RecentColors->Clear();
    for (const char* code : kDefaultRecentColors)
        RecentColors->Add(code);
}

void TColorSelectorForm::AddRecentColor(const std::string& code)
{
    if (RecentColors->IndexOf(code) >= 0)
        return;
    RecentColors->Insert(0, code);
    if (RecentColors->Count() > kRecentCount)
        RecentColors->Delete(RecentColors->Count() - 1);
    ShowRecentColors();
    RecentColors->SaveToFile(RecentColorsFile);
}

void TColorSelectorForm::ShowRecentColors()
{
    BuildRecentRowPage(*PageLines, *RecentColors);
    ViewerMRU->LoadStrings(*PageLines);
}

} // namespace huebox
