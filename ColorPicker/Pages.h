#pragma once
// The small pages the main window builds line by line: the colour sample and the recent row.

#include <string>
#include <string_view>

namespace huebox {

class TStringList;

// A colour code made safe to stand in an attribute value or in page text: & < > " ' become
// character references. Ordinary codes ("#FF9966") come out unchanged.
std::string EscapeHtml(std::string_view text);

// Empties `lines` and fills it with the 14-line sample page of `code`.
void BuildSamplePage(TStringList& lines, const std::string& code);
// Empties `lines` and fills it with the recent row page of `colors`.
void BuildRecentRowPage(TStringList& lines, const TStringList& colors);

} // namespace huebox
