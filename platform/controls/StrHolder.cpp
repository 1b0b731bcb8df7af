/*
 * Keeps the string list in a window description as the StrData property. Reading replaces every
 * line with the value's items, writing lists the lines in order, and the property is written only
 * when the list has lines.
 */
#include "platform/controls/StrHolder.h"

#include "platform/core/Exceptions.h"
#include "platform/forms/Description.h"

namespace huebox {

void TStrHolder::DefineProperties(TFiler& filer)
{
    filer.DefineProperty(
        "StrData",
        [this](const TDescValue& value) {
            if (value.kind != TDescValue::Kind::Strings)
                throw EDescriptionError("StrData needs a list of strings");
            strings_.Clear();
            for (const auto& line : value.items)
                strings_.Add(line);
        },
        [this] {
            std::vector<std::string> lines;
            for (int i = 0; i < strings_.Count(); ++i)
                lines.push_back(strings_[i]);
            return TDescValue::Strings(std::move(lines));
        },
        strings_.Count() > 0);
}

} // namespace huebox
