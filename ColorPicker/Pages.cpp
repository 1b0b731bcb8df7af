/*
 * Builds the sample page and the recent-row page as lines of HTML in a caller's string list. Each
 * colour code is escaped before it goes into attributes or text. Both builders clear the list
 * first, so one scratch list can be reused for either page.
 */
#include "ColorPicker/Pages.h"

#include "platform/core/StringList.h"

namespace huebox {

std::string EscapeHtml(std::string_view text)
{
    std::string out;
    // The output is at least as long as the input, because escaping only lengthens text.
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

void BuildSamplePage(TStringList& lines, const std::string& code)
{
    const std::string safe = EscapeHtml(code);
    lines.Clear();
    lines.Add("<HTML>");
    lines.Add("<BODY>");
    lines.Add("<TABLE WIDTH=\"90\" Height=\"20\" BORDER=\"0\" CELLSPACING=\"2\" CELLPADDING=\"2\">");
    lines.Add("<TR ALIGN=\"LEFT\" VALIGN=\"TOP\">");
    lines.Add("<TD WIDTH=\"40\" ALIGN=\"LEFT\" VALIGN=\"TOP\" bgcolor=\"" + safe + "\">");
    lines.Add("&nbsp;");
    lines.Add("</TD>");
    lines.Add("<TD WIDTH=\"40\" bgcolor=\"white\">");
    // The escaped code appears three times in the page: as the cell background, as the text colour
    // and as the visible text.
    lines.Add("<B><FONT SIZE=\"2\" COLOR=\"" + safe + "\">" + safe + "</FONT></B>");
    lines.Add("</TD>");
    lines.Add("</TR>");
    lines.Add("</TABLE>");
    lines.Add("</BODY>");
    lines.Add("</HTML>");
}

void BuildRecentRowPage(TStringList& lines, const TStringList& colors)
{
    lines.Clear();
    lines.Add("<HTML>");
    lines.Add("<BODY>");
    lines.Add("<TABLE Height=\"10\" BORDER=\"0\">");
    // Each recent colour gets one cell whose link target is the code itself; an empty list gives a
    // table with no cells.
    for (int i = 0; i < colors.Count(); ++i) {
        const std::string safe = EscapeHtml(colors[i]);
        lines.Add("<TD bgcolor=\"" + safe + "\">");
        lines.Add("<A HREF=\"" + safe + "\">&nbsp;</A>");
        lines.Add("</TD>");
    }
    lines.Add("</TR>");
    lines.Add("</TABLE>");
    lines.Add("</BODY>");
    lines.Add("</HTML>");
}

} // namespace huebox
