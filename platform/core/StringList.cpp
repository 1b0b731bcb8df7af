#include "platform/core/StringList.h"

#include "platform/core/Ascii.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Exceptions.h"

#include <algorithm>

namespace huebox {

void TStringList::CheckIndex(int index, int limit) const
{
    if (index < 0 || index > limit)
        throw Exception("List index out of bounds (" + std::to_string(index) + ")");
}

int TStringList::Add(std::string line)
{
    lines_.push_back(std::move(line));
    return Count() - 1;
}

void TStringList::Insert(int index, std::string line)
{
    CheckIndex(index, Count());
    lines_.insert(lines_.begin() + index, std::move(line));
}

void TStringList::Delete(int index)
{
    CheckIndex(index, Count() - 1);
    lines_.erase(lines_.begin() + index);
}

int TStringList::IndexOf(std::string_view text) const
{
    for (int i = 0; i < Count(); ++i)
        if (AsciiEqualIgnoringCase(lines_[static_cast<std::size_t>(i)], text))
            return i;
    return -1;
}

const std::string& TStringList::Strings(int index) const
{
    CheckIndex(index, Count() - 1);
    return lines_[static_cast<std::size_t>(index)];
}

void TStringList::SetText(std::string_view text)
{
    text = text.substr(0, text.find('\0'));
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
    lines_ = std::move(lines);
}

std::string TStringList::Text() const
{
    std::string text;
    std::size_t size = 0;
    for (const auto& line : lines_)
        size += line.size() + 2;
    text.reserve(size);
    for (const auto& line : lines_) {
        text += line;
        text += "\r\n";
    }
    return text;
}

void TStringList::LoadFromFile(const std::string& path)
{
    const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
    SetText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void TStringList::SaveToFile(const std::string& path) const
{
    const std::string text = Text();
    ReplaceFile(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

} // namespace huebox
