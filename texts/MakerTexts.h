#pragma once
// The texts about the program's maker, written once for the main window and the About box.

namespace huebox::maker {

inline constexpr const char* kName = "Larkspur Works";
// The maker's web site (opened by the main window's bottom link and the About box).
inline constexpr const char* kHomePage = "https://www.larkspurworks.example/";
// Three other products of the maker.
inline constexpr const char* kProductPage1 = "https://www.larkspurworks.example/pixel-loupe/";
inline constexpr const char* kProductPage2 = "https://www.larkspurworks.example/typecase/";
inline constexpr const char* kProductPage3 = "https://www.larkspurworks.example/tag-sweeper/";
inline constexpr const char* kNotice = "Copyright \xC2\xA9 2002-2026 Larkspur Works";
inline constexpr const char* kTelephone = "Telephone +1 555 0142";

} // namespace huebox::maker
