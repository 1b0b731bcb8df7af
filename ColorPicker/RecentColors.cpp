#include "ColorPicker/ColorSelectorForm.h"

#include "ColorPicker/Pages.h"
#include "platform/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"
#include "platform/desktop/FileWatcher.h"
#include "platform/viewer/HTMLViewer.h"

#include <algorithm>
#include <array>

namespace huebox {

namespace {
constexpr int kRecentCount = 12;
constexpr std::array<const char*, kRecentCount> kDefaultRecentColors{
    "#ff0000", "#ff00FF", "#0000CC", "#009900", "#FFFF00", "#FF9933",
    "#990000", "#CC00CC", "#66FF00", "#66FFFF", "#6600FF", "#000000"};
// The program writes 12 short lines; twelve lines longer than this together are no list of its own.
constexpr std::size_t kMaxRecentFileBytes = 1 << 20;

// "#" and six hexadecimal digits, in either case: what the program writes and nothing else.
bool IsColorCode(const std::string& line)
{
    return line.size() == 7 && line[0] == '#' &&
           std::all_of(line.begin() + 1, line.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}
} // namespace

bool TColorSelectorForm::ReadRecentColorsFile(TStringList& into) const
{
    into.Clear();
    // Only the first lines can decide; a pipe, a device or an oversized file is not a usable list.
    if (FileExists(RecentColorsFile))
        into.LoadTextFile(RecentColorsFile, kRecentCount, kMaxRecentFileBytes);
    return into.Count() == kRecentCount && std::all_of(into.begin(), into.end(), IsColorCode);
}

void TColorSelectorForm::LoadRecentColors()
{
    RecentColors->Clear();
    RecentColorsKept = true;
    recentColorsStamp_ = FileStamp(RecentColorsFile);
    try {
        if (ReadRecentColorsFile(*RecentColors))
            return WatchRecentColors();
    } catch (const EStreamError&) {
        // A list that is there but cannot be read is the user's: it is neither shown nor replaced.
        // The row works for this run; a message says once that its picks are not kept.
        RecentColorsKept = false;
        Application->HandleException(EFOpenError(CannotOpenFileMessage(RecentColorsFile) + " (" +
                                                 ReadProblem(RecentColorsFile) +
                                                 "); the colours picked now will not be kept"));
    }
    RecentColors->Clear();
    for (const char* code : kDefaultRecentColors)
        RecentColors->Add(code);
    WatchRecentColors();
}

void TColorSelectorForm::WatchRecentColors()
{
    if (!recentColorsWatcher_ && RecentColorsKept)
        recentColorsWatcher_ = std::make_unique<TFileWatcher>(RecentColorsFile, [this] { TakeOtherCopysColors(); });
}

bool TColorSelectorForm::TakeOtherCopysColors()
{
    if (!RecentColorsKept || !RecentColors || FileStamp(RecentColorsFile) == recentColorsStamp_)
        return false;
    recentColorsStamp_ = FileStamp(RecentColorsFile);
    // Another copy of the program (or the user) saved the list. What cannot be read now, or is no
    // list, leaves ours as it is: our next pick saves ours over it.
    TStringList saved;
    try {
        if (!ReadRecentColorsFile(saved))
            return false;
    } catch (const EStreamError&) {
        return false;
    }
    if (std::equal(saved.begin(), saved.end(), RecentColors->begin(), RecentColors->end()))
        return false;
    RecentColors->Clear();
    for (const std::string& code : saved)
        RecentColors->Add(code);
    ShowRecentColors();
    return true;
}

void TColorSelectorForm::AddRecentColor(const std::string& code)
{
    // Another copy may have saved picks since we read the file: they stay, behind this one.
    TakeOtherCopysColors();
    if (RecentColors->IndexOf(code) >= 0)
        return;
    RecentColors->Insert(0, code);
    if (RecentColors->Count() > kRecentCount)
        RecentColors->Delete(RecentColors->Count() - 1);
    ShowRecentColors();
    if (!RecentColorsKept)
        return;
    RecentColors->SaveToFile(RecentColorsFile);
    recentColorsStamp_ = FileStamp(RecentColorsFile);
}

void TColorSelectorForm::ShowRecentColors()
{
    BuildRecentRowPage(*PageLines, *RecentColors);
    ViewerMRU->LoadStrings(*PageLines);
}

} // namespace huebox
