#include "BrandFrm/PassPhrase.h"

#include "BrandFrm/PassPhraseValue.h"

namespace huebox {

std::string_view BrandingPassPhrase() { return kBrandingPassPhraseValue; }

std::string UpperCaseAscii(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

bool IsPassPhrase(std::string_view typed) { return UpperCaseAscii(typed) == UpperCaseAscii(BrandingPassPhrase()); }

} // namespace huebox
