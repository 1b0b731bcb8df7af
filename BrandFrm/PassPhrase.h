#pragma once
// The pass phrase that unlocks the branding dialog, and its test.

#include <string_view>

namespace huebox {

// The pass phrase this program was built with.
std::string_view BrandingPassPhrase();

// Whether the typed text is the pass phrase: whole strings, byte for byte, the letters a-z
// without regard to case. Nothing is trimmed.
bool IsPassPhrase(std::string_view typed);

} // namespace huebox
