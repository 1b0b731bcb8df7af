#pragma once
// A page that differs from one parsed before only in one word, written anew wherever it stood (the
// sample page of another colour: its code), is the tree parsed before with that word changed: the
// page need not be parsed again.

#include "platform/html/Document.h"

#include <optional>
#include <string_view>

namespace huebox::html {

// The tree of `after`, from `parsed`, the tree of `before`, when `after` is `before` with every
// occurrence of one word of letters, digits and '#' replaced by another, and each of them stood in
// an attribute value or a text of `parsed`; nothing otherwise, and the page is parsed as usual.
std::optional<Document> ChangeWord(const Document& parsed, std::string_view before, std::string_view after);

} // namespace huebox::html
