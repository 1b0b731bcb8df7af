#pragma once
// Page text -> element tree. Tolerant in the way browsers are: tags and attribute names in any
// letter case; values quoted with either quote or unquoted; character references resolved; tags it
// does not know are dropped while their text stays; a cell closes the open cell, a row closes the
// open row and cell, the end of a table closes whatever is open inside it; end tags without a
// matching open element are ignored. Any input gives a tree, in time linear in its length.

#include "platform/html/Document.h"

#include <string_view>

namespace huebox::html {

// Elements nest at most this deep; deeper start tags are dropped (their text stays).
inline constexpr std::size_t kMaxNesting = 64;

Document ParseHtml(std::string_view source);

} // namespace huebox::html
