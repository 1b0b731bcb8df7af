#pragma once
// The three pages the program shows, built line by line the way the program builds them, for the
// engine's and the widget's tests and the benchmarks.

#include <array>
#include <string>
#include <vector>

namespace huebox::html::testing {

// Code of palette area k (0..215): red slowest, blue fastest, from FF down to 00.
inline std::string PaletteCode(int k)
{
    static constexpr std::array<const char*, 6> kSteps{"FF", "CC", "99", "66", "33", "00"};
    return std::string("#") + kSteps[static_cast<std::size_t>(k / 36)] + kSteps[static_cast<std::size_t>((k / 6) % 6)] +
           kSteps[static_cast<std::size_t>(k % 6)];
}

struct AreaRect {
    int x1, y1, x2, y2;
};

// Rectangle of palette area k in image pixels, both corners included; the last one is wide.
inline AreaRect PaletteArea(int k)
{
    const int row = k / 16;
    const int column = k % 16;
    AreaRect rect{2 + 12 * column, 2 + 12 * row, 0, 0};
    rect.x2 = k == 215 ? 166 : rect.x1 + 10;
    rect.y2 = rect.y1 + 10;
    return rect;
}

// The 239 lines of the palette page.
inline std::vector<std::string> PalettePageLines()
{
    std::vector<std::string> lines{"", "<HTML>", "<Center>", "",
                                   "<IMG SRC=\"temp.gif\" WIDTH=\"194\" HEIGHT=\"170\" USEMAP=\"#websafe\">",
                                   "  <MAP NAME=\"websafe\">"};
    for (int k = 0; k < 216; ++k) {
        if (k > 0 && k % 16 == 0)
            lines.emplace_back();
        const AreaRect r = PaletteArea(k);
        lines.push_back("   <AREA SHAPE=RECT COORDS=\"" + std::to_string(r.x1) + "," + std::to_string(r.y1) + "," +
                        std::to_string(r.x2) + "," + std::to_string(r.y2) + "\" HREF=\"" + PaletteCode(k) + "\">");
    }
    for (const char* line : {"  </MAP>", "</Center>", "</BODY>", "</HTML>"})
        lines.emplace_back(line);
    return lines;
}

// The 14 lines of the colour sample page for a code.
inline std::vector<std::string> SamplePageLines(const std::string& code)
{
    return {"<HTML>",
            "<BODY>",
            "<TABLE WIDTH=\"90\" Height=\"20\" BORDER=\"0\" CELLSPACING=\"2\" CELLPADDING=\"2\">",
            "<TR ALIGN=\"LEFT\" VALIGN=\"TOP\">",
            "<TD WIDTH=\"40\" ALIGN=\"LEFT\" VALIGN=\"TOP\" bgcolor=\"" + code + "\">",
            "&nbsp;",
            "</TD>",
            "<TD WIDTH=\"40\" bgcolor=\"white\">",
            "<B><FONT SIZE=\"2\" COLOR=\"" + code + "\">" + code + "</FONT></B>",
            "</TD>",
            "</TR>",
            "</TABLE>",
            "</BODY>",
            "</HTML>"};
}

// The recent-colours row: three lines per code, no opening row tag.
inline std::vector<std::string> RecentRowLines(const std::vector<std::string>& codes)
{
    std::vector<std::string> lines{"<HTML>", "<BODY>", "<TABLE Height=\"10\" BORDER=\"0\">"};
    for (const std::string& code : codes) {
        lines.push_back("<TD bgcolor=\"" + code + "\">");
        lines.push_back("<A HREF=\"" + code + "\">&nbsp;</A>");
        lines.emplace_back("</TD>");
    }
    for (const char* line : {"</TR>", "</TABLE>", "</BODY>", "</HTML>"})
        lines.emplace_back(line);
    return lines;
}

inline std::vector<std::string> DefaultRecentCodes()
{
    return {"#ff0000", "#ff00FF", "#0000CC", "#009900", "#FFFF00", "#FF9933",
            "#990000", "#CC00CC", "#66FF00", "#66FFFF", "#6600FF", "#000000"};
}

inline std::string JoinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += lines[i];
    }
    return text;
}

} // namespace huebox::html::testing
