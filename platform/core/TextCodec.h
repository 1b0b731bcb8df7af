#pragma once
// How the program's small text files are read as text. Files written here are UTF-8; files carried
// over from Windows are in its Western code page (Windows-1252). The two are told apart by the bytes
// themselves: text that is valid UTF-8 is taken as UTF-8, anything else as Windows-1252, so every
// byte means something and nothing becomes a replacement character.

#include <string>
#include <string_view>

namespace huebox {

// True when bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// Each byte read as Windows-1252, as UTF-8 (the five bytes that code page leaves undefined stand for
// the control characters of the same number, as Windows reads them).
std::string Windows1252ToUtf8(std::string_view bytes);

// The text of bytes as UTF-8: the bytes themselves when they are valid UTF-8, otherwise
// Windows1252ToUtf8(bytes).
std::string FileTextToUtf8(std::string_view bytes);

} // namespace huebox
