/*
 * Turns raw page bytes into UTF-8 with character references resolved. AppendDecoded scans the
 * input once. Each '&' is offered to DecodeReference, which appends the decoded character and
 * reports how many bytes it consumed. Plain ASCII runs are copied whole, and multi-byte sequences
 * that Utf8SequenceLength accepts are copied as they are. Any other byte is re-encoded through
 * AppendUtf8 as the Latin-1 character of the same value.
 */
#include "platform/html/Entities.h"

#include "platform/core/Ascii.h"
#include "platform/core/HexDigits.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace huebox::html {
namespace {

// Substituted for numeric references to zero, to surrogates or beyond the Unicode range.
constexpr char32_t kReplacement = 0xFFFD;

struct NamedReference {
    std::string_view name; // lower case
    char32_t codePoint;
};

constexpr std::array<NamedReference, 8> kNamedReferences{{
    {"nbsp", 0xA0},
    {"amp", '&'},
    {"lt", '<'},
    {"gt", '>'},
    {"quot", '"'},
    {"apos", '\''},
    {"copy", 0xA9},
    {"reg", 0xAE},
}};

// Numeric references to 128..159 name Windows-1252 characters in old pages, as browsers read them.
constexpr std::array<char32_t, 32> kWindows1252High{{
    0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178,
}};

// The value of c as a digit in base 16 or 10, or -1 when it is not one, which ends the digit run.
int DigitValue(char c, bool hex)
{
    if (hex)
        return HexDigitValue(c);
    return IsAsciiDigit(c) ? c - '0' : -1;
}

// Tries a reference at raw[0] == '&'; returns the bytes it used, or 0 when it is not one.
std::size_t DecodeReference(std::string_view raw, std::string& out)
{
    // A lone '&' at the end of the input is no reference.
    if (raw.size() < 2)
        return 0;
    if (raw[1] == '#') {
        std::size_t i = 2;
        const bool hex = i < raw.size() && (raw[i] == 'x' || raw[i] == 'X');
        if (hex)
            ++i;
        // At least one digit must follow, so '&#;' or '&#x' stays as written.
        const std::size_t digitsStart = i;
        std::uint32_t value = 0;
        bool tooLarge = false;
        for (; i < raw.size(); ++i) {
            const int digit = DigitValue(raw[i], hex);
            if (digit < 0)
                break;
            // Example of the saturation below: with '&#99999999' the value first passes the limit
            // at the seventh digit, is pinned there and marked too large, so the later digits
            // cannot overflow 32 bits.
            value = value * (hex ? 16u : 10u) + static_cast<std::uint32_t>(digit);
            if (value > 0x10FFFF) {
                tooLarge = true;
                value = 0x10FFFF; // keeps the sum bounded while the digits run on
            }
        }
        if (i == digitsStart)
            return 0;
        if (i < raw.size() && raw[i] == ';')
            ++i;
        // Example: '&#x41;' gives value 65, appends 'A' and returns 6, the semicolon included.
        char32_t codePoint = value;
        if (tooLarge || value == 0 || (value >= 0xD800 && value <= 0xDFFF))
            codePoint = kReplacement;
        else if (value >= 0x80 && value <= 0x9F)
            codePoint = kWindows1252High[value - 0x80];
        AppendUtf8(out, codePoint);
        return i;
    }
    std::size_t end = 1;
    while (end < raw.size() && end <= 8 && IsAsciiLetterOrDigit(raw[end]))
        ++end;
    const std::string_view name = raw.substr(1, end - 1);
    for (const NamedReference& reference : kNamedReferences) {
        if (reference.name.size() != name.size())
            continue;
        bool same = true;
        for (std::size_t k = 0; k < name.size() && same; ++k)
            same = AsciiLower(name[k]) == reference.name[k];
        if (!same)
            continue;
        AppendUtf8(out, reference.codePoint);
        // The semicolon is optional: '&lt;' uses 4 bytes, '&lt' uses 3.
        return (end < raw.size() && raw[end] == ';') ? end + 1 : end;
    }
    return 0;
}

// The length of a well-formed UTF-8 sequence at the start of raw, or 0.
std::size_t Utf8SequenceLength(std::string_view raw)
{
    // Precondition: raw is not empty; AppendDecoded calls this only at a byte of 0x80 or above.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(raw[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    // low and high bound the second byte only; later bytes need the plain continuation range
    // 0x80..0xBF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // no overlong forms
        if (lead == 0xED)
            high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        // Lead bytes below 0xC2 (continuation bytes and the overlong 0xC0/0xC1) and above 0xF4
        // never start a sequence.
        return 0;
    }
    // A sequence cut off by the end of the input is rejected, so its bytes fall back to Latin-1
    // one by one.
    if (raw.size() < length)
        return 0;
    if (byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return length;
}

} // namespace

// Every caller here passes a code point of at most 0x10FFFF, which the four-byte form covers.
void AppendUtf8(std::string& out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

void AppendDecoded(std::string& out, std::string_view raw)
{
    std::size_t i = 0;
    while (i < raw.size()) {
        const char c = raw[i];
        if (c == '&') {
            // DecodeReference sees the whole rest of the input, so a reference may run to its end.
            const std::size_t used = DecodeReference(raw.substr(i), out);
            if (used > 0) {
                i += used;
                continue;
            }
            // Not a reference: the '&' is kept, and scanning resumes right after it.
            out += '&';
            ++i;
        } else if (c == '\0') {
            ++i;
        } else if (static_cast<unsigned char>(c) < 0x80) {
            // Plain ASCII runs are the common case: copy them whole.
            std::size_t end = i + 1;
            // The run stops at '&', at a zero byte and at any byte of 0x80 or above, so each of
            // those goes through its own branch.
            while (end < raw.size() && static_cast<unsigned char>(raw[end]) < 0x80 && raw[end] != '&' &&
                   raw[end] != '\0')
                ++end;
            out.append(raw.data() + i, end - i);
            i = end;
        } else if (const std::size_t length = Utf8SequenceLength(raw.substr(i)); length > 0) {
            out.append(raw.data() + i, length);
            i += length;
        } else {
            // A byte that starts no valid sequence stands for the Latin-1 character of the same
            // value; for example, a lone 0xE9 becomes the two bytes 0xC3 0xA9.
            AppendUtf8(out, static_cast<unsigned char>(c));
            ++i;
        }
    }
}

} // namespace huebox::html
