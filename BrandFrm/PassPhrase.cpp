/*
 * Gives the branding pass phrase and tests typed text against it, matching ASCII letters
 * regardless of case.
 */
#include "BrandFrm/PassPhrase.h"

#include "BrandFrm/PassPhraseValue.h"
#include "platform/core/Ascii.h"

namespace huebox {

std::string_view BrandingPassPhrase() { return kBrandingPassPhraseValue; }

bool IsPassPhrase(std::string_view typed) { return AsciiEqualIgnoringCase(typed, BrandingPassPhrase()); }

} // namespace huebox
