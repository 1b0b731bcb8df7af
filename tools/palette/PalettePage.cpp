#include "tools/palette/PalettePage.h"

#include "tools/palette/PaletteRules.h"

namespace huebox::palette {

std::string areaLine(int k) {
    const Rect rect = hotSpotRect(k);
    return "   <AREA SHAPE=RECT COORDS=\"" + std::to_string(rect.x1) + "," + std::to_string(rect.y1) + "," +
           std::to_string(rect.x2) + "," + std::to_string(rect.y2) + "\" HREF=\"" + cellCode(k) + "\">";
}

std::vector<std::string> palettePageLines() {
    std::vector<std::string> lines{
        "",
        "<HTML>",
        "<Center>",
        "",
        "<IMG SRC=\"temp.gif\" WIDTH=\"194\" HEIGHT=\"170\" USEMAP=\"#websafe\">",
        "  <MAP NAME=\"websafe\">",
    };
    for (int k = 0; k < kCellCount; ++k) {
        // One empty line between the groups of a grid row, none before the first.
        if (k > 0 && k % kCellsPerRow == 0)
            lines.emplace_back();
        lines.push_back(areaLine(k));
    }
    // The page closes BODY although it never opens it; the viewer shrugs that off.
    lines.insert(lines.end(), {"  </MAP>", "</Center>", "</BODY>", "</HTML>"});
    return lines;
}

}  // namespace huebox::palette
