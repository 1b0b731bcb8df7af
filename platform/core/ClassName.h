#pragma once
// The name a class goes by in window descriptions, resources and placement sections: its C++ name
// without the namespaces ("huebox::TColorSelectorForm" -> "TColorSelectorForm").

#include <string_view>

namespace huebox {

constexpr std::string_view UnqualifiedClassName(std::string_view qualified)
{
    const auto colon = qualified.rfind(':');
    return colon == std::string_view::npos ? qualified : qualified.substr(colon + 1);
}

} // namespace huebox
