#pragma once
// Values the window descriptions hold that this program has no use for, each listed once with the
// reason. The loader checks that such a value has the kind it should have and then drops it, so a
// description that carries them loads, and a damaged one still fails.

#include <string_view>

namespace huebox {

struct TIgnoredProperty {
    enum class Kind { Flag, Integer, String, Identifier };
    // The class it belongs to ("THTMLViewer"); empty: any control.
    std::string_view className;
    std::string_view name;
    Kind kind;
    std::string_view reason;
};

// The entry for the property of an object of the class (a control when isControl), or null when
// the property is not one of them.
const TIgnoredProperty* FindIgnoredProperty(std::string_view className, bool isControl, std::string_view name);

} // namespace huebox
