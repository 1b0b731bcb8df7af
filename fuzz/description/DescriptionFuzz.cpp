// A window description may come from a damaged resource or a hand-edited file: any bytes must give
// a description or an EDescriptionError that names the window and a line of the text, never a
// crash or another exception. A description that reads must be written in a form that reads back
// to the same description, and writing that again must give the same text.

#include "platform/core/Exceptions.h"
#include "platform/forms/Description.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kWindow = "TFuzzForm";

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

bool SameValue(const huebox::TDescValue& a, const huebox::TDescValue& b)
{
    return a.kind == b.kind && a.integer == b.integer && a.text == b.text && a.items == b.items &&
           a.bytes == b.bytes;
}

// Everything but the line numbers, which follow the layout of the text.
bool SameObject(const huebox::TDescObject& a, const huebox::TDescObject& b)
{
    if (a.name != b.name || a.className != b.className || a.properties.size() != b.properties.size() ||
        a.children.size() != b.children.size())
        return false;
    for (std::size_t i = 0; i < a.properties.size(); ++i)
        if (a.properties[i].name != b.properties[i].name || !SameValue(a.properties[i].value, b.properties[i].value))
            return false;
    for (std::size_t i = 0; i < a.children.size(); ++i)
        if (!SameObject(a.children[i], b.children[i]))
            return false;
    return true;
}

// Line numbers of the description and its parts lie within the text.
void CheckLines(const huebox::TDescObject& object, int lines)
{
    Check(object.line >= 1 && object.line <= lines);
    for (const auto& property : object.properties)
        Check(property.line >= object.line && property.line <= lines);
    for (const auto& child : object.children) {
        Check(child.line >= object.line);
        CheckLines(child, lines);
    }
}

// "<window> description, line N: <problem>", N a line of the text, the problem said in words.
void CheckMessage(std::string_view message, int lines)
{
    const std::string head = std::string(kWindow) + " description, line ";
    Check(message.substr(0, head.size()) == head);
    message.remove_prefix(head.size());
    int line = 0;
    const auto [end, ec] = std::from_chars(message.data(), message.data() + message.size(), line);
    Check(ec == std::errc() && line >= 1 && line <= lines);
    message.remove_prefix(static_cast<std::size_t>(end - message.data()));
    Check(message.substr(0, 2) == ": " && message.size() > 2);
    // The message goes to an error box and to the log as it is: it is plain printable text, and
    // every part it quotes is closed. (A character of the text copied into it raw would break
    // either: a zero byte cuts the message short where what() is read, a control byte garbles it.)
    Check(std::all_of(message.begin(), message.end(), [](char c) { return c >= ' ' && c <= '~'; }));
    Check(std::count(message.begin(), message.end(), '\'') % 2 == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));

    huebox::TDescObject description;
    try {
        description = huebox::ParseDescription(text, std::string(kWindow));
    } catch (const huebox::EDescriptionError& error) {
        CheckMessage(error.what(), lines);
        return 0;
    }
    // Any other exception leaves this function and is reported by libFuzzer as a failure.
    CheckLines(description, lines);

    const std::string written = huebox::WriteDescription(description);
    const huebox::TDescObject reread = huebox::ParseDescription(written, std::string(kWindow));
    Check(SameObject(reread, description));
    Check(huebox::WriteDescription(reread) == written);
    return 0;
}
