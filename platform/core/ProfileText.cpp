/*
 * Holds a profile file as its list of lines, each line's text kept byte for byte together with its
 * kind and trimmed name. An edit changes only the line it touches, and Bytes() writes every other
 * line back as it was, except that line ends always come out as CR LF. Parse splits the text and
 * classifies each line with Classify. Value and SetValue find lines through FindSection and
 * FindKey, which compare names ASCII case-insensitively and take the first match.
 */
#include "platform/core/ProfileText.h"

#include "platform/core/Ascii.h"

#include <algorithm>
#include <utility>

namespace huebox {

namespace {

constexpr std::string_view kBlanks = " \t\r\v\f";
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

bool SameName(std::string_view a, std::string_view b) { return AsciiEqualIgnoringCase(a, b); }

std::string_view Unquote(std::string_view value)
{
    // Only one pair of matching quotes at both ends is removed: "\"a\"" gives a, while "'a\"" is
    // kept as it is.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

bool HasLineBreakOrZero(std::string_view text)
{
    // The explicit length 3 puts the zero byte in the set; as a plain C string the literal would
    // end before it.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

} // namespace

TProfileText::Line TProfileText::Classify(std::string text, bool firstLine)
{
    Line line;
    std::string_view view(text);
    // The byte order mark is skipped only for classifying. line.text keeps it, so Bytes() writes
    // it back.
    if (firstLine && view.starts_with(kUtf8ByteOrderMark))
        view.remove_prefix(kUtf8ByteOrderMark.size());
    const std::string_view content = Trim(view);
    if (content.starts_with('[')) {
        // The last "]" closes the name, so "[a]b]" gives the name "a]b". A "[" line with no "]" is
        // neither a section nor a key.
        const auto close = content.rfind(']');
        if (close != std::string_view::npos) {
            line.kind = LineKind::Section;
            line.name = std::string(Trim(content.substr(1, close - 1)));
        }
    } else if (!content.starts_with(';') && !content.starts_with('#')) {
        const auto equals = content.find('=');
        if (equals != std::string_view::npos) {
            const std::string_view name = Trim(content.substr(0, equals));
            if (!name.empty()) {
                line.kind = LineKind::Key;
                line.name = std::string(name);
            }
        }
    }
    line.text = std::move(text);
    return line;
}

std::optional<TProfileText> TProfileText::Parse(std::string_view bytes)
{
    // A zero byte anywhere rejects the whole text, as does the same size limit LoadProfile checks.
    if (bytes.size() > kMaxProfileTextSize + kProfileSaveRoom || bytes.find('\0') != std::string_view::npos)
        return std::nullopt;
    TProfileText result;
    while (!bytes.empty()) {
        const auto end = bytes.find('\n');
        std::string_view text = bytes.substr(0, end);
        // A last line without "\n" still becomes a line, while a final "\n" adds no empty line:
        // "a\nb\n" gives 2 lines, and empty bytes give none.
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (text.ends_with('\r'))
            text.remove_suffix(1);
        result.lines_.push_back(Classify(std::string(text), result.lines_.empty()));
    }
    return result;
}

std::size_t TProfileText::FindSection(std::string_view section) const
{
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == LineKind::Section && SameName(lines_[i].name, section))
            return i;
    }
    return std::string::npos;
}

std::size_t TProfileText::FindKey(std::size_t header, std::string_view key) const
{
    // The search stops at the next section header, so a key belongs only to the section above it.
    // Of duplicate sections, only the first is ever searched.
    for (std::size_t i = header + 1; i < lines_.size() && lines_[i].kind != LineKind::Section; ++i) {
        if (lines_[i].kind == LineKind::Key && SameName(lines_[i].name, key))
            return i;
    }
    return std::string::npos;
}

std::optional<std::string> TProfileText::Value(std::string_view section, std::string_view key) const
{
    const std::size_t header = FindSection(Trim(section));
    if (header == std::string::npos)
        return std::nullopt;
    const std::size_t at = FindKey(header, Trim(key));
    if (at == std::string::npos)
        return std::nullopt;
    const std::string& text = lines_[at].text;
    // The value is everything after the first "=", so a value may itself contain "=".
    return std::string(Unquote(Trim(std::string_view(text).substr(text.find('=') + 1))));
}

bool TProfileText::SetValue(std::string_view section, std::string_view key, std::string_view value)
{
    section = Trim(section);
    key = Trim(key);
    // These refusals keep each key on one line and stop a new key line from being read back as a
    // section, a comment or a different name.
    if (section.empty() || key.empty() || HasLineBreakOrZero(section) || HasLineBreakOrZero(key) ||
        HasLineBreakOrZero(value))
        return false;
    if (key.find('=') != std::string_view::npos || key.starts_with('[') || key.starts_with(';') || key.starts_with('#'))
        return false;

    std::size_t header = FindSection(section);
    if (header == std::string::npos) {
        // A blank line separates a new section from the text above it, unless the last line is
        // already blank.
        if (!lines_.empty() && !Trim(lines_.back().text).empty())
            lines_.push_back(Classify(std::string(), false));
        // Built by appending: GCC 12 mistakes "[" + std::string(...) for an overlapping copy
        // (-Wrestrict) in an optimised build.
        std::string sectionLine;
        sectionLine.reserve(section.size() + 2);
        sectionLine.append("[").append(section).append("]");
        lines_.push_back(Classify(std::move(sectionLine), lines_.empty()));
        header = lines_.size() - 1;
    }

    const std::size_t existing = FindKey(header, key);
    if (existing != std::string::npos) {
        // Keep the name, the "=" and the blanks after it as they were written.
        std::string& text = lines_[existing].text;
        const auto equals = text.find('=');
        // The min handles a line with only blanks after "=", where find_first_not_of gives npos.
        // Example: "Key =  " becomes "Key =  new", and "Key = old" becomes "Key = new".
        const auto valueStart = std::min(text.find_first_not_of(" \t", equals + 1), text.size());
        text = text.substr(0, valueStart) + std::string(value);
        return true;
    }

    // A new key goes after the last key line of its section, so blank and comment lines after that
    // key stay at the section's end; in an empty section it goes right after the header.
    std::size_t insertAt = header + 1;
    for (std::size_t i = header + 1; i < lines_.size() && lines_[i].kind != LineKind::Section; ++i) {
        if (lines_[i].kind == LineKind::Key)
            insertAt = i + 1;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt),
                  Classify(std::string(key) + "=" + std::string(value), false));
    return true;
}

std::string TProfileText::Bytes() const
{
    std::string out;
    for (const Line& line : lines_) {
        out += line.text;
        // Every line, the last one included, ends with CR LF.
        out += "\r\n";
    }
    return out;
}

} // namespace huebox
