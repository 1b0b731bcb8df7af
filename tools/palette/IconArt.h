#pragma once
// The program icon: a 16-colour colour chart, shown by the About box, the window and the desktop
// entry. Its design, at 32 x 32:
//
//   a 3 x 3 grid of 9 x 9 squares inside one-pixel black lines (x, y = 0, 10, 20, 30):
//       red      yellow   lime
//       fuchsia  white    aqua
//       blue     silver   black
//   a one-pixel grey shadow right and below (x = 31, y = 1..31; y = 31, x = 1..31);
//   the two corners the shadow leaves out, (31, 0) and (0, 31), transparent.
//
// The corners of the RGB cube that the VGA palette and the web-safe palette share make up the
// chart; silver fills the one square they leave over. The black square shows no edge of its
// own, like the last cell of the palette image.
//
// The same rectangles make every rendering: the PNGs at multiples of 32 repeat each design pixel,
// the scalable SVG draws them in a 32-unit square, and the 48 x 48 PNG (which 32 does not divide)
// lays the same grid out on whole pixels: 14-pixel squares, one-pixel lines, a two-pixel shadow.

#include <QImage>

#include <string>
#include <vector>

namespace huebox::palette {

inline constexpr int kIconSide = 32;
inline constexpr int kLauncherIconSide = 48;

// One filled rectangle of the icon, both corners included; later ones paint over earlier ones.
struct IconRect {
    int x1;
    int y1;
    int x2;
    int y2;
    QRgb colour;
};

// The proportions of one whole-pixel layout of the chart.
struct IconGrid {
    int line;    // the black lines between and round the squares
    int square;  // each coloured square
    int shadow;  // the grey shadow right and below
    int side() const { return 3 * (square + line) + line + shadow; }
};

inline constexpr IconGrid kDesignGrid{1, 9, 1};     // 32 x 32
inline constexpr IconGrid kLauncherGrid{1, 14, 2};  // 48 x 48

// The rectangles of the icon laid out on grid, in painting order, over a transparent square.
std::vector<IconRect> iconRects(const IconGrid& grid);

// The icon at side pixels: 48, or a multiple of 32 from 32 to 512, so that every line and square
// covers whole pixels. Throws std::invalid_argument otherwise.
QImage drawIcon(int side = kIconSide);

bool isValidIconSide(int side);

// The scalable icon: the design's rectangles as an SVG document in a 32-unit square.
std::string iconSvg();

}  // namespace huebox::palette
