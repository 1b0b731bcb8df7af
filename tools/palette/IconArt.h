#pragma once
// The program icon: a 32 x 32 16-colour colour chart, shown by the About box, the window and
// the desktop entry.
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

#include <QImage>

namespace huebox::palette {

inline constexpr int kIconSide = 32;

// The icon at side pixels; side must be a multiple of 32 from 32 to 512, so every design
// pixel becomes a whole square of pixels. Throws std::invalid_argument otherwise.
QImage drawIcon(int side = kIconSide);

bool isValidIconSide(int side);

}  // namespace huebox::palette
