#pragma once
// Window descriptions: the text that says which controls and components a window holds, with
// their saved values in the order they are applied.
//
//   object ColorSelectorForm: TColorSelectorForm
//     Caption = ' Color Picker'          string: '' doubles a quote, #13 adds a character by code
//     ClientWidth = 265                  integer
//     Font.Style = [fsBold]              set
//     Align = alTop                      identifier (also True/False and colour names)
//     FileData = {                       binary value, as hexadecimal lines
//       504D4353
//     }
//     StrData = (                        list of strings, one per line
//       '<HTML>'
//     )
//     object Panel3: TPanel
//     end
//   end

#include <cstdint>
#include <string>
#include <vector>

namespace huebox {

struct TDescValue {
    enum class Kind { Integer, String, Identifier, Set, Binary, Strings };
    Kind kind = Kind::Integer;
    std::int64_t integer = 0;
    std::string text;                 // String and Identifier
    std::vector<std::string> items;   // Set and Strings
    std::vector<std::uint8_t> bytes;  // Binary

    static TDescValue Integer(std::int64_t v);
    static TDescValue String(std::string v);
    static TDescValue Identifier(std::string v);
    static TDescValue Set(std::vector<std::string> v);
    static TDescValue Binary(std::vector<std::uint8_t> v);
    static TDescValue Strings(std::vector<std::string> v);
};

struct TDescProperty {
    std::string name;
    TDescValue value;
    int line = 0;
};

struct TDescObject {
    std::string name;
    std::string className;
    std::vector<TDescProperty> properties;
    std::vector<TDescObject> children;
    int line = 0;
};

// Whether a property of a description assigns an event ("OnClick = Close1Click"): its name is "On"
// and a capital. The build connects these through the window's generated binding; the loader only
// checks that they name a handler.
bool IsEventName(const std::string& propertyName);

// Reads a description; `windowName` names it in error messages. A text that cannot be read raises
// EDescriptionError("<windowName> description, line N: <problem>").
TDescObject ParseDescription(const std::string& text, const std::string& windowName);

// Writes a description in the form ParseDescription reads.
std::string WriteDescription(const TDescObject& object);

} // namespace huebox
