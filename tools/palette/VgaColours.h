#pragma once
// The sixteen colours of the VGA palette under the names the window's design uses for them.
// The logo and the program icon are 16-colour pictures drawn from these alone.

#include <QColor>

namespace huebox::palette::vga {

inline constexpr QRgb kBlack = 0xFF000000;
inline constexpr QRgb kMaroon = 0xFF800000;
inline constexpr QRgb kGreen = 0xFF008000;
inline constexpr QRgb kOlive = 0xFF808000;
inline constexpr QRgb kNavy = 0xFF000080;
inline constexpr QRgb kPurple = 0xFF800080;
inline constexpr QRgb kTeal = 0xFF008080;
inline constexpr QRgb kGray = 0xFF808080;
inline constexpr QRgb kSilver = 0xFFC0C0C0;
inline constexpr QRgb kRed = 0xFFFF0000;
inline constexpr QRgb kLime = 0xFF00FF00;
inline constexpr QRgb kYellow = 0xFFFFFF00;
inline constexpr QRgb kBlue = 0xFF0000FF;
inline constexpr QRgb kFuchsia = 0xFFFF00FF;
inline constexpr QRgb kAqua = 0xFF00FFFF;
inline constexpr QRgb kWhite = 0xFFFFFFFF;

}  // namespace huebox::palette::vga
