/*
 * Reads window description text into a tree of TDescObject values and writes such a tree back as
 * text. A Parser walks the text once by recursive descent, keeping its position, its line number
 * and how deeply objects nest; each object, property and value is read by the method for its kind,
 * and the first problem throws EDescriptionError naming the window and the line. WriteString,
 * WriteValue and WriteObject produce indented text in the form the parser reads back, and
 * IsEventName picks out the property names that assign events.
 */
#include "platform/forms/Description.h"

#include "platform/core/Ascii.h"
#include "platform/core/Exceptions.h"
#include "platform/core/HexDigits.h"

#include <charconv>

namespace huebox {

// Each factory sets the kind and only the member that kind uses; the other members keep their
// defaults (0 or empty).
TDescValue TDescValue::Integer(std::int64_t v) { TDescValue d; d.kind = Kind::Integer; d.integer = v; return d; }
TDescValue TDescValue::String(std::string v) { TDescValue d; d.kind = Kind::String; d.text = std::move(v); return d; }
TDescValue TDescValue::Identifier(std::string v) { TDescValue d; d.kind = Kind::Identifier; d.text = std::move(v); return d; }
TDescValue TDescValue::Set(std::vector<std::string> v) { TDescValue d; d.kind = Kind::Set; d.items = std::move(v); return d; }
TDescValue TDescValue::Binary(std::vector<std::uint8_t> v) { TDescValue d; d.kind = Kind::Binary; d.bytes = std::move(v); return d; }
TDescValue TDescValue::Strings(std::vector<std::string> v) { TDescValue d; d.kind = Kind::Strings; d.items = std::move(v); return d; }

namespace {

// Names, digits and blanks are ASCII whatever the locale the program runs in: under an 8-bit
// locale isalpha() would take bytes above 127 as letters, and the same text would read differently
// from one machine to the next.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsIdentStart(char c) { return IsAsciiLetter(c) || c == '_'; }
bool IsIdentChar(char c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_' || c == '.'; }

// A character of the text as an error message shows it: 'x' when it is a plain printable one,
// otherwise by its code, as a description string writes it ("character #0"). Copied in raw, a zero
// byte would cut the message short and a control or 8-bit byte would garble it.
std::string Shown(char c)
{
    // Only ASCII 32 to 126 is shown quoted, and the quote itself is not, since it would read as
    // '''; so a quote shows as character #39 and a tab as character #9.
    const auto code = static_cast<unsigned char>(c);
    if (code >= ' ' && code < 127 && c != '\'')
        return std::string("'") + c + "'";
    return "character #" + std::to_string(code);
}

class Parser {
public:
    // Keeps references to both strings, so they must outlive the parser; ParseDescription's own
    // parameters do.
    Parser(const std::string& text, const std::string& window) : s_(text), window_(window) {}

    // The text holds exactly one root object; blanks around it are allowed, but anything else
    // after its 'end' is an error.
    TDescObject ParseRoot()
    {
        SkipBlank();
        TDescObject root = ParseObject();
        SkipBlank();
        if (pos_ < s_.size())
            Fail("text after the last 'end'");
        return root;
    }

private:
    [[noreturn]] void Fail(const std::string& problem) const
    {
        // line_ is the line where the failure was found, counted from 1 by Advance.
        throw EDescriptionError(window_ + " description, line " + std::to_string(line_) + ": " + problem);
    }

    bool AtEnd() const { return pos_ >= s_.size(); }
    // Returns '\0' at the end so callers can compare without testing AtEnd first; a real zero byte
    // looks the same, so callers that must tell the two apart test AtEnd as well.
    char Peek() const { return AtEnd() ? '\0' : s_[pos_]; }
    // Must not be called at the end. It counts lines, so every forward move goes through here to
    // keep line_ right.
    void Advance()
    {
        if (s_[pos_] == '\n')
            ++line_;
        ++pos_;
    }
    void SkipBlank()
    {
        while (!AtEnd() && IsBlank(Peek()))
            Advance();
    }
    // Newline, \v and \f are not skipped: a name, its '=' and its value must share a line, with
    // only spaces, tabs and carriage returns between them.
    void SkipSpacesInLine()
    {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\r'))
            Advance();
    }
    // A name is a letter or underscore followed by letters, digits, underscores and dots, so
    // Font.Style is one word; at "Caption = x" it returns Caption and stops before the space.
    std::string Word()
    {
        SkipSpacesInLine();
        if (AtEnd())
            Fail("the description ends too early");
        if (!IsIdentStart(Peek()))
            Fail("a name was expected, not " + Shown(Peek()));
        const std::size_t start = pos_;
        while (!AtEnd() && IsIdentChar(Peek()))
            Advance();
        return s_.substr(start, pos_ - start);
    }
    void Expect(char c)
    {
        SkipSpacesInLine();
        if (Peek() != c) {
            if (AtEnd())
                Fail("the description ends too early");
            Fail(std::string("'") + c + "' was expected");
        }
        Advance();
    }

    TDescObject ParseObject()
    {
        // Real windows nest a few levels; a limit keeps a damaged text from exhausting the stack.
        constexpr int kMaxDepth = 64;
        // depth_ counts the objects now open. Only a normal return lowers it; a Fail throws out of
        // the whole parse.
        if (++depth_ > kMaxDepth)
            Fail("objects nested too deeply");
        TDescObject object;
        // The line of the 'object' keyword, since every caller has skipped the blanks before it.
        object.line = line_;
        if (Word() != "object")
            Fail("'object' was expected");
        object.name = Word();
        Expect(':');
        object.className = Word();
        for (;;) {
            SkipBlank();
            if (AtEnd())
                Fail("the description ends inside object " + object.name + " (no 'end')");
            // The first word decides what follows. pos_ and line_ are saved so that a nested
            // object is read again from its 'object' keyword by the recursive call, which checks
            // that keyword itself.
            const std::size_t mark = pos_;
            const int markLine = line_;
            const std::string word = Word();
            if (word == "end") {
                --depth_;
                return object;
            }
            if (word == "object") {
                pos_ = mark;
                line_ = markLine;
                object.children.push_back(ParseObject());
                continue;
            }
            TDescProperty property;
            property.name = word;
            property.line = markLine;
            Expect('=');
            property.value = ParseValue();
            object.properties.push_back(std::move(property));
        }
    }

    // The first character chooses the kind: quote or # a string, minus or digit an integer, [ a
    // set, { binary, ( a list of strings, a name an identifier such as True or alTop. A newline
    // right after '=' means the value is missing.
    TDescValue ParseValue()
    {
        SkipSpacesInLine();
        const char c = Peek();
        if (c == '\'' || c == '#')
            return TDescValue::String(ParseString());
        if (c == '-' || IsAsciiDigit(c))
            return TDescValue::Integer(ParseInteger());
        if (c == '[')
            return ParseSet();
        if (c == '{')
            return ParseBinary();
        if (c == '(')
            return ParseStrings();
        if (IsIdentStart(c))
            return TDescValue::Identifier(Word());
        if (AtEnd())
            Fail("the description ends too early");
        if (c == '\n')
            Fail("a value was expected");
        Fail("a value was expected, not " + Shown(c));
    }

    // Takes an optional minus and every digit after it; from_chars then rejects '-' with no
    // digits, and any value outside int64 such as 9223372036854775808, as a bad number.
    std::int64_t ParseInteger()
    {
        const std::size_t start = pos_;
        if (Peek() == '-')
            Advance();
        while (!AtEnd() && IsAsciiDigit(Peek()))
            Advance();
        std::int64_t value = 0;
        const auto [end, ec] = std::from_chars(s_.data() + start, s_.data() + pos_, value);
        if (ec != std::errc() || end != s_.data() + pos_)
            Fail("bad number '" + s_.substr(start, pos_ - start) + "'");
        return value;
    }

    // 'text' pieces and #code characters, joined: 'a'#13'b'.
    std::string ParseString()
    {
        // Pieces follow each other with no blanks between them; reading stops at the first
        // character that starts neither kind. A quoted piece may not cross a line.
        std::string out;
        bool any = false;
        for (;;) {
            if (Peek() == '\'') {
                Advance();
                for (;;) {
                    if (AtEnd() || Peek() == '\n')
                        Fail("unterminated string");
                    if (Peek() == '\'') {
                        Advance();
                        // A doubled quote inside a piece stands for one quote: 'it''s' reads as
                        // it's.
                        if (Peek() == '\'') {
                            out += '\'';
                            Advance();
                            continue;
                        }
                        break;
                    }
                    out += Peek();
                    Advance();
                }
                any = true;
            } else if (Peek() == '#') {
                Advance();
                const std::size_t start = pos_;
                while (!AtEnd() && IsAsciiDigit(Peek()))
                    Advance();
                // code starts at -1 so that a from_chars failure, such as more digits than an int
                // holds, also ends in the error below; # with no digits and #256 fail as well,
                // while #0 to #255 add one byte.
                int code = -1;
                std::from_chars(s_.data() + start, s_.data() + pos_, code);
                if (pos_ == start || code < 0 || code > 255)
                    Fail("bad character code in a string");
                out += static_cast<char>(code);
                any = true;
            } else {
                break;
            }
        }
        // '' sets any too, so it is a valid empty string; only a call that finds no piece at all
        // fails.
        if (!any)
            Fail("a string was expected");
        return out;
    }

    // Items are names separated by commas, with blanks and newlines allowed between them. [] is an
    // empty set; a trailing comma as in [a,] fails, since Word then meets ']'.
    TDescValue ParseSet()
    {
        Advance(); // [
        std::vector<std::string> items;
        SkipBlank();
        if (Peek() == ']') {
            Advance();
            return TDescValue::Set(items);
        }
        for (;;) {
            SkipBlank();
            items.push_back(Word());
            SkipBlank();
            if (Peek() == ',') {
                Advance();
                continue;
            }
            if (Peek() == ']') {
                Advance();
                return TDescValue::Set(std::move(items));
            }
            if (AtEnd())
                Fail("the description ends inside a set");
            Fail("',' or ']' was expected in a set");
        }
    }

    // Hex digits come in pairs, high digit first, with blanks allowed between pairs; 504D gives
    // the bytes 0x50 and 0x4D.
    TDescValue ParseBinary()
    {
        Advance(); // {
        std::vector<std::uint8_t> bytes;
        for (;;) {
            SkipBlank();
            if (AtEnd())
                Fail("the description ends inside a binary value");
            if (Peek() == '}') {
                Advance();
                return TDescValue::Binary(std::move(bytes));
            }
            const int high = HexDigitValue(Peek());
            Advance();
            // With the text ended there is no low digit, and -1 leads to the same error as a bad
            // digit.
            const int low = AtEnd() ? -1 : HexDigitValue(Peek());
            if (high < 0 || low < 0)
                Fail("bad hexadecimal digit in a binary value");
            Advance();
            bytes.push_back(static_cast<std::uint8_t>(high << 4 | low));
        }
    }

    // Items are strings separated only by blanks; anything that starts with neither a quote nor #
    // fails, and () gives an empty list.
    TDescValue ParseStrings()
    {
        Advance(); // (
        std::vector<std::string> items;
        for (;;) {
            SkipBlank();
            if (AtEnd())
                Fail("the description ends inside a list of strings");
            if (Peek() == ')') {
                Advance();
                return TDescValue::Strings(std::move(items));
            }
            if (Peek() != '\'' && Peek() != '#')
                Fail("a string was expected in a list of strings");
            items.push_back(ParseString());
        }
    }

    // References into the caller's strings; pos_ indexes s_ and line_ counts from 1.
    const std::string& s_;
    const std::string& window_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int depth_ = 0;
};

// Printable runs go between quotes and control bytes (below 32, and 127) go out as #codes, a quote
// opening or closing only where the run changes: "a\rb" becomes 'a'#13'b', and a quote is doubled,
// so it's becomes 'it''s'. Bytes above 127 go out raw inside quotes. The empty string needs its
// own case, since the loop would write nothing and the parser needs at least one piece.
void WriteString(std::string& out, const std::string& text)
{
    if (text.empty()) {
        out += "''";
        return;
    }
    bool quoted = false;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 32 || c == 127) {
            if (quoted) {
                out += '\'';
                quoted = false;
            }
            out += '#';
            out += std::to_string(c);
        } else {
            if (!quoted) {
                out += '\'';
                quoted = true;
            }
            out += ch;
            if (ch == '\'')
                out += '\'';
        }
    }
    if (quoted)
        out += '\'';
}

void WriteValue(std::string& out, const TDescValue& value, const std::string& indent)
{
    // Binary values start a new line, indented two past the property, every 32 bytes: 40 bytes
    // give a line of 64 digits and one of 16, with the closing brace right after the last digit.
    // Identifiers and set items go out as stored, unquoted.
    static const char* const hex = "0123456789ABCDEF";
    switch (value.kind) {
    case TDescValue::Kind::Integer:
        out += std::to_string(value.integer);
        break;
    case TDescValue::Kind::String:
        WriteString(out, value.text);
        break;
    case TDescValue::Kind::Identifier:
        out += value.text;
        break;
    case TDescValue::Kind::Set:
        out += '[';
        for (std::size_t i = 0; i < value.items.size(); ++i) {
            if (i)
                out += ", ";
            out += value.items[i];
        }
        out += ']';
        break;
    case TDescValue::Kind::Binary:
        out += "{";
        for (std::size_t i = 0; i < value.bytes.size(); ++i) {
            if (i % 32 == 0) {
                out += '\n';
                out += indent + "  ";
            }
            out += hex[value.bytes[i] >> 4];
            out += hex[value.bytes[i] & 15];
        }
        out += "}";
        break;
    case TDescValue::Kind::Strings:
        out += "(";
        // Each item goes on its own line, two spaces in; no items give ().
        for (const auto& item : value.items) {
            out += '\n';
            out += indent + "  ";
            WriteString(out, item);
        }
        out += ")";
        break;
    }
}

// Properties are written before all children, whatever order they were read in; each level indents
// two spaces more than its parent.
void WriteObject(std::string& out, const TDescObject& object, const std::string& indent)
{
    out += indent + "object " + object.name + ": " + object.className + "\n";
    const std::string inner = indent + "  ";
    for (const auto& property : object.properties) {
        out += inner + property.name + " = ";
        WriteValue(out, property.value, inner);
        out += '\n';
    }
    for (const auto& child : object.children)
        WriteObject(out, child, inner);
    out += indent + "end\n";
}

} // namespace

TDescObject ParseDescription(const std::string& text, const std::string& windowName)
{
    Parser parser(text, windowName);
    return parser.ParseRoot();
}

std::string WriteDescription(const TDescObject& object)
{
    std::string out;
    WriteObject(out, object, "");
    return out;
}

bool IsEventName(const std::string& propertyName)
{
    // OnClick passes, while On, Online and Onclick do not, since a third character from A to Z
    // must follow "On".
    return propertyName.size() > 2 && propertyName.compare(0, 2, "On") == 0 && propertyName[2] >= 'A' &&
           propertyName[2] <= 'Z';
}

} // namespace huebox
