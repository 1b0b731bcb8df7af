/*
 * Lays out the chart icon as filled rectangles derived from one IconGrid, so the 32-unit design
 * and the 48-pixel launcher layout share one routine. render paints those rectangles in order onto
 * a transparent IndexedCanvas and scales it. iconSvg writes each rectangle as an SVG rect.
 * drawIcon checks the side, then picks the grid and scale.
 */
#include "tools/palette/IconArt.h"

#include "tools/palette/IndexedCanvas.h"
#include "tools/palette/VgaColours.h"

#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace huebox::palette {

namespace {

constexpr QRgb kTransparent = 0x00000000;
constexpr int kGridSquares = 3;
constexpr int kLargestSide = 512;

constexpr std::array<QRgb, kGridSquares * kGridSquares> kSquares{
    vga::kRed,  vga::kYellow, vga::kLime,   //
    vga::kFuchsia, vga::kWhite, vga::kAqua,  //
    vga::kBlue, vga::kSilver, vga::kBlack,   //
};

QImage render(const IconGrid& grid, int scale) {
    IndexedCanvas canvas(grid.side(), grid.side(), kTransparent);
    for (const IconRect& rect : iconRects(grid))
        canvas.fill(rect.x1, rect.y1, rect.x2, rect.y2, rect.colour);
    return canvas.toImage(scale);
}

std::string svgColour(QRgb colour) {
    // Seven characters for "#rrggbb" plus the terminating NUL.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", qRed(colour), qGreen(colour), qBlue(colour));
    return text;
}

}  // namespace

std::vector<IconRect> iconRects(const IconGrid& grid) {
    const int pitch = grid.square + grid.line;
    // For kDesignGrid: pitch 10, gridEnd 3 * 10 + 1 - 1 = 30, last 31. For kLauncherGrid: pitch
    // 15, gridEnd 45, last 47.
    const int gridEnd = kGridSquares * pitch + grid.line - 1;  // the last pixel of the outer line
    const int last = grid.side() - 1;
    // The black block becomes the lines once the squares paint over it. The shadow rectangles
    // start at the shadow offset, which leaves the two outer corners transparent.
    std::vector<IconRect> rects{
        {gridEnd + 1, grid.shadow, last, last, vga::kGray},  // shadow, right
        {grid.shadow, gridEnd + 1, last, last, vga::kGray},  // shadow, below
        {0, 0, gridEnd, gridEnd, vga::kBlack},               // the lines
    };
    for (int row = 0; row < kGridSquares; ++row) {
        for (int column = 0; column < kGridSquares; ++column) {
            // With the design grid, squares start at 1, 11 and 21, and each spans 9 pixels (for
            // example 1..9).
            const int x1 = grid.line + column * pitch;
            const int y1 = grid.line + row * pitch;
            rects.push_back({x1, y1, x1 + grid.square - 1, y1 + grid.square - 1,
                             kSquares[static_cast<std::size_t>(row * kGridSquares + column)]});
        }
    }
    return rects;
}

bool isValidIconSide(int side) {
    return side == kLauncherIconSide ||
           (side >= kIconSide && side <= kLargestSide && side % kIconSide == 0);
}

QImage drawIcon(int side) {
    if (!isValidIconSide(side)) {
        throw std::invalid_argument("icon size " + std::to_string(side) +
                                    " is neither 48 nor a multiple of 32 from 32 to 512");
    }
    if (side == kLauncherIconSide)
        return render(kLauncherGrid, 1);
    // A multiple of 32 repeats each design pixel: side 64 gives scale 2.
    return render(kDesignGrid, side / kIconSide);
}

std::string iconSvg() {
    const std::string side = std::to_string(kDesignGrid.side());
    // crispEdges keeps the lines sharp where a renderer lands them on whole pixels.
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + side + "\" height=\"" + side +
                      "\" viewBox=\"0 0 " + side + " " + side + "\" shape-rendering=\"crispEdges\">\n"
                      "  <title>Huebox</title>\n";
    for (const IconRect& rect : iconRects(kDesignGrid)) {
        svg += "  <rect x=\"" + std::to_string(rect.x1) + "\" y=\"" + std::to_string(rect.y1) +
               "\" width=\"" + std::to_string(rect.x2 - rect.x1 + 1) + "\" height=\"" +
               std::to_string(rect.y2 - rect.y1 + 1) + "\" fill=\"" + svgColour(rect.colour) + "\"/>\n";
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace huebox::palette
