#include "platform/html/WordChange.h"

#include <string>

namespace huebox::html {
namespace {

bool IsWordChar(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '#';
}

// Replaces every occurrence of `from` in `text` by `to`; how many there were.
std::size_t ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
        ++count;
    }
    return count;
}

} // namespace

std::optional<Document> ChangeWord(const Document& parsed, std::string_view before, std::string_view after)
{
    std::size_t first = 0;
    while (first < before.size() && first < after.size() && before[first] == after[first])
        ++first;
    if (first == before.size() && first == after.size())
        return parsed;
    // The word the first difference falls in, in each.
    while (first > 0 && IsWordChar(before[first - 1]))
        --first;
    std::size_t endBefore = first, endAfter = first;
    while (endBefore < before.size() && IsWordChar(before[endBefore]))
        ++endBefore;
    while (endAfter < after.size() && IsWordChar(after[endAfter]))
        ++endAfter;
    const std::string_view from = before.substr(first, endBefore - first);
    const std::string_view to = after.substr(first, endAfter - first);
    if (from.empty() || to.empty())
        return std::nullopt;
    std::string changed(before);
    const std::size_t inSource = ReplaceAll(changed, from, to);
    if (changed != after)
        return std::nullopt;
    // Every occurrence must lie in a value or a text as written: one in markup, in an attribute
    // the parser drops or behind a character reference leaves the counts apart.
    Document document = parsed;
    std::size_t inTree = 0;
    for (Attribute& attribute : document.attributes)
        inTree += ReplaceAll(attribute.value, from, to);
    for (Node& node : document.nodes)
        inTree += ReplaceAll(node.text, from, to);
    if (inTree != inSource)
        return std::nullopt;
    return document;
}

} // namespace huebox::html
