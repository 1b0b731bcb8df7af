#pragma once
// Text of the page as the viewer keeps it: UTF-8 with character references resolved.

#include <string>
#include <string_view>

namespace huebox::html {

inline constexpr char32_t kNoBreakSpace = 0xA0;

void AppendUtf8(std::string& out, char32_t codePoint);

// Appends raw page text to out with character references resolved: &nbsp; &amp; &lt; &gt; &quot;
// &apos; &copy; &reg; (names in any letter case, the semicolon optional) and numeric ones (&#160;
// &#xA0;). A reference that is not understood stays as written. Bytes that do not form UTF-8 are
// read as Latin-1, and zero bytes are dropped, so the result is always valid UTF-8.
void AppendDecoded(std::string& out, std::string_view raw);

} // namespace huebox::html
