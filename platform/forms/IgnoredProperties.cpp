/*
 * Keeps a fixed table of description values that are checked and then dropped, and finds an entry
 * by class and name with a linear search. The first matching entry wins.
 */
#include "platform/forms/IgnoredProperties.h"

namespace huebox {

namespace {

using Kind = TIgnoredProperty::Kind;

// An entry with an empty class applies to every control and never to an object that is not a
// widget.
constexpr TIgnoredProperty kIgnored[] = {
    {"", "ShowHint", Kind::Flag, "a control shows its tooltip whenever it has one"},
    {"", "ParentFont", Kind::Flag, "a control takes its parent's font until it is given its own"},
    {"", "ParentColor", Kind::Flag, "a control takes its parent's colours until it is given its own"},
    {"", "TabStop", Kind::Flag, "a control takes the focus by Tab as its kind does: edits and buttons, not labels"},
    {"THTMLViewer", "DefPreFontName", Kind::String, "the program's pages hold no preformatted text"},
    {"THTMLViewer", "HistoryMaxCount", Kind::Integer, "the viewers follow no links, so they keep no history"},
    {"THTMLViewer", "NoSelect", Kind::Flag, "the viewers never select text"},
    {"THTMLViewer", "ScrollBars", Kind::Identifier, "the program's pages fit their viewers: no scroll bars are shown"},
};

} // namespace

const TIgnoredProperty* FindIgnoredProperty(std::string_view className, bool isControl, std::string_view name)
{
    for (const TIgnoredProperty& entry : kIgnored) {
        // A class entry matches only the exact class name, THTMLViewer for example, whatever
        // isControl says.
        const bool applies = entry.className.empty() ? isControl : entry.className == className;
        if (applies && entry.name == name)
            return &entry;
    }
    return nullptr;
}

} // namespace huebox
