/*
 * StringList.cpp keeps lines as std::string values, edited through index-checked methods, and
 * turns them to and from text with SetText and Text. LoadFromFile and SaveToFile read and write
 * whole files through ReadWholeFile and ReplaceFile. LoadTextFile pairs a TLineCounter with
 * ReadFileStart so that only the start of a file is read, then trims the lines and picks one text
 * encoding for all of them.
 */
#include "platform/core/StringList.h"

#include "platform/core/Ascii.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Exceptions.h"
#include "platform/core/TextCodec.h"

#include <algorithm>

namespace huebox {

// limit is the highest allowed index: Insert passes Count() so appending is allowed, while Delete
// and Strings pass Count() - 1, so on an empty list every index fails.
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
    // With no zero byte, find returns npos and substr keeps the whole text.
    text = text.substr(0, text.find('\0'));
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The loop stops once start reaches the end, so a final line ending adds no empty line:
    // "a\r\n" gives ["a"], while "a\n\nb" gives ["a", "", "b"].
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
        // CR LF is taken as one ending; LF CR is two, giving an empty line between them.
        if (text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
    // The lines are built aside and moved in at the end, so lines_ changes only once splitting is
    // done.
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
    // If ReadWholeFile throws, SetText is never reached and the list keeps its lines.
    const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
    SetText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

namespace {

// Counts lines the way SetText splits them while the bytes arrive, to stop reading once enough have
// begun or a zero byte has ended the text.
class TLineCounter {
public:
    explicit TLineCounter(int wanted) : wanted_(wanted) {}

    // from is the index of the first byte not yet seen; the state carries over between calls, so a
    // CR LF split across two chunks still counts once. With wanted 3, "a\nb\nc" returns true at
    // "c", the third line begun.
    bool Enough(const std::vector<std::uint8_t>& bytes, std::size_t from)
    {
        for (std::size_t i = from; i < bytes.size(); ++i) {
            const std::uint8_t byte = bytes[i];
            if (byte == 0)
                return true;
            if (byte == '\n' && afterCarriageReturn_) {
                afterCarriageReturn_ = false; // the second half of CR LF
                continue;
            }
            afterCarriageReturn_ = byte == '\r';
            if (!inLine_)
                ++begun_;
            // After any line ending, inLine_ is false, so the next byte begins a line even when it
            // is itself an ending; a bare "\n\n" counts two lines, as SetText gives two empty
            // lines.
            inLine_ = byte != '\r' && byte != '\n';
            if (begun_ >= wanted_)
                return true;
        }
        return false;
    }

private:
    int wanted_;
    int begun_ = 0;
    bool inLine_ = false;
    bool afterCarriageReturn_ = false;
};

} // namespace

bool TStringList::LoadTextFile(const std::string& path, int maxLines, std::size_t maxBytes)
{
    // maxLines + 1 keeps reading until a line beyond the usable ones has begun.
    TLineCounter counter(maxLines + 1);
    const auto enough = [&counter](const std::vector<std::uint8_t>& bytes, std::size_t from) {
        return counter.Enough(bytes, from);
    };
    const TFileStart start = ReadFileStart(path, maxBytes, enough);
    // Any outcome but Read returns false before the list is touched.
    if (start.outcome != TFileStart::Read)
        return false;
    std::string_view text(reinterpret_cast<const char*>(start.bytes.data()), start.bytes.size());
    // Editors on Windows start UTF-8 text with a byte-order mark; it is no part of the first line.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    SetText(text);
    // A chunk can hold more lines than the counter needed, so the extra ones are cut here.
    if (lines_.size() > static_cast<std::size_t>(maxLines) + 1)
        lines_.resize(static_cast<std::size_t>(maxLines) + 1);
    // One reading for the whole file: UTF-8 when all of it is, otherwise Windows-1252 throughout.
    if (!std::all_of(lines_.begin(), lines_.end(), [](const std::string& line) { return IsValidUtf8(line); }))
        for (std::string& line : lines_)
            line = Windows1252ToUtf8(line);
    return true;
}

void TStringList::SaveToFile(const std::string& path) const
{
    const std::string text = Text();
    ReplaceFile(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

} // namespace huebox
