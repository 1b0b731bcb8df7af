#pragma once
// The text of a profile (INI) file, read and edited the way the Windows profile-file functions
// treat it: "[Section]" header lines, "Key=Value" lines, section and key names matched without
// regard to letter case. Editing keeps everything else in the file as it was: an existing key keeps
// its line and only its value changes, a new key goes right after the last key line of its section,
// a new section goes at the end of the file, behind a blank line. Written text ends every line
// with CR LF; LF-only lines read just as well.
//
// How lines are read:
//  - names and values are trimmed of blanks; a value enclosed in one pair of double or single
//    quotes loses them ("x" and 'x' read as x);
//  - a header's name is the text between the first "[" and the last "]" of its line;
//  - a key line is one with "=" and a non-empty name that does not start with ";" or "#"
//    (comments) or "[";
//  - every other line (comments, blank lines, text without "=", lines before the first section)
//    holds no value and is written back byte for byte;
//  - with a section or key present more than once, the first one counts, for reading and writing.
//
// A text holding a zero byte, or longer than kMaxProfileTextSize plus kProfileSaveRoom, is not a
// profile text: such a file is binary or something else altogether, and rewriting it would destroy
// it. The room is for saves: a file just within kMaxProfileTextSize grows when keys are added to
// it, and must still read as the program's own file afterwards.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace huebox {

inline constexpr std::size_t kMaxProfileTextSize = 1u << 20;
inline constexpr std::size_t kProfileSaveRoom = 64u << 10;

class TProfileText {
public:
    // Nothing when the bytes are not a profile text (see above).
    static std::optional<TProfileText> Parse(std::string_view bytes);

    // The value of the key in the section, trimmed and unquoted; nothing when either is missing.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

    // Sets the key to value, adding the key and its section where missing. Names are trimmed.
    // False, with the text unchanged, when the names or the value cannot be written so that they
    // read back: an empty name, a line break or zero byte anywhere, "=" in the key or a key that
    // would read as a comment or a section header.
    bool SetValue(std::string_view section, std::string_view key, std::string_view value);

    // The whole text, every line ended by CR LF.
    std::string Bytes() const;

private:
    enum class LineKind { Other, Section, Key };
    struct Line {
        std::string text; // the line without its line ending
        LineKind kind = LineKind::Other;
        std::string name; // trimmed section or key name
    };

    static Line Classify(std::string text, bool firstLine);
    // Index of the first header line naming the section, or npos.
    std::size_t FindSection(std::string_view section) const;
    // Index of the first key line of the section starting at `header`, or npos.
    std::size_t FindKey(std::size_t header, std::string_view key) const;

    std::vector<Line> lines_;
};

} // namespace huebox
