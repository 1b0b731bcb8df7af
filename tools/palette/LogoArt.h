#pragma once
// Image1's picture in the heading of the main window: four squares, blue top left, green top
// right, red bottom left, grey bottom right, parted by a one-pixel black cross, with a
// one-pixel olive column down the left edge.
//
//   x = 0         olive, all rows
//   x = 1..12     left squares      y = 0..11   top squares
//   x = 13        black             y = 12      black (x = 1..25)
//   x = 14..25    right squares     y = 13..24  bottom squares
//
// The colours are the VGA ones the form library names clBlue, clGreen, clRed, clGray, clOlive.

#include <QImage>

namespace huebox::palette {

inline constexpr int kLogoWidth = 26;
inline constexpr int kLogoHeight = 25;

// An indexed 26 x 25 image whose colour table holds only the colours it uses.
QImage drawLogo();

}  // namespace huebox::palette
