/*
 * Reads attribute values as written in markup: lengths and pixel counts, font size levels and
 * their pixel sizes, four-number coordinate lists, and horizontal and vertical alignment keywords.
 * Numbers are read from leading digits, capped at kMaxLength, and any fraction is cut off. Any
 * value that is not recognised gives nullopt, so callers keep their own defaults.
 */
#include "platform/html/Values.h"

#include <cmath>
#include <utility>
#include <cstddef>

namespace huebox::html {

namespace {

std::string_view Trim(std::string_view value)
{
    // Surrounding blanks are removed first, so " 40 " reads the same as "40".
    while (!value.empty() && IsBlank(value.front()))
        value.remove_prefix(1);
    while (!value.empty() && IsBlank(value.back()))
        value.remove_suffix(1);
    return value;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads digits at value[i...], saturating at kMaxLength.
int ReadDigits(std::string_view value, std::size_t& i)
{
    int number = 0;
    while (i < value.size() && IsDigit(value[i])) {
        // The number is capped after each digit, so a long run of digits never grows past
        // kMaxLength before the next multiplication.
        number = number * 10 + (value[i] - '0');
        if (number > kMaxLength)
            number = kMaxLength;
        ++i;
    }
    return number;
}

} // namespace

std::optional<Length> ParseLength(std::string_view value)
{
    value = Trim(value);
    std::size_t i = 0;
    const int number = ReadDigits(value, i);
    // When nothing is read, for example in "", "px" or "-5", there is no length.
    if (i == 0)
        return std::nullopt;
    // A fraction ("40.5") is cut off; what follows it decides whether it is a percentage.
    if (i < value.size() && value[i] == '.') {
        ++i;
        while (i < value.size() && IsDigit(value[i]))
            ++i;
    }
    // Any unit other than % is ignored, so "40px" is 40 pixels and "40.5%" is 40 percent.
    const bool percent = i < value.size() && value[i] == '%';
    return Length{number, percent};
}

std::optional<int> ParsePixels(std::string_view value)
{
    const auto length = ParseLength(value);
    if (!length || length->percent)
        return std::nullopt;
    return length->value;
}

std::optional<int> ParseFontSizeLevel(std::string_view value)
{
    value = Trim(value);
    int sign = 0;
    if (!value.empty() && (value.front() == '+' || value.front() == '-')) {
        sign = value.front() == '+' ? 1 : -1;
        value.remove_prefix(1);
    }
    std::size_t i = 0;
    const int number = ReadDigits(value, i);
    if (i == 0)
        return std::nullopt;
    // A signed value is relative to level 3. "+2" gives 5, "-4" gives -1 and is raised to 1, and
    // "9" is lowered to 7.
    int level = sign == 0 ? number : 3 + sign * number;
    if (level < 1)
        level = 1;
    if (level > 7)
        level = 7;
    return level;
}

int FontPixelsForLevel(int level, int basePixels)
{
    // Browsers' sizes for 16-pixel text, as fractions of level 3.
    static constexpr std::array<double, 7> kScale{10.0 / 16, 13.0 / 16, 1.0, 18.0 / 16, 24.0 / 16, 2.0, 3.0};
    if (level < 1)
        level = 1;
    if (level > 7)
        level = 7;
    // For example, base 16 at level 5 gives 24 pixels, and the result is never below 1.
    const int pixels = static_cast<int>(std::lround(basePixels * kScale[static_cast<std::size_t>(level - 1)]));
    return pixels < 1 ? 1 : pixels;
}

std::optional<std::array<int, 4>> ParseRectCoords(std::string_view value)
{
    std::array<int, 4> numbers{};
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < value.size() && count < numbers.size()) {
        const char c = value[i];
        // Any character that does not start a number acts as a separator. A '-' counts as a sign
        // only when a digit follows it. Reading stops after four numbers, and "10,20,30" gives
        // nullopt.
        if (IsDigit(c) || (c == '-' && i + 1 < value.size() && IsDigit(value[i + 1]))) {
            const bool negative = c == '-';
            if (negative)
                ++i;
            const int number = ReadDigits(value, i);
            // A fraction is cut off, as browsers do with coordinates.
            if (i < value.size() && value[i] == '.') {
                ++i;
                while (i < value.size() && IsDigit(value[i]))
                    ++i;
            }
            numbers[count++] = negative ? -number : number;
        } else {
            ++i;
        }
    }
    if (count < numbers.size())
        return std::nullopt;
    // The corners are put in order, so "50,60,10,20" becomes 10,20,50,60.
    if (numbers[0] > numbers[2])
        std::swap(numbers[0], numbers[2]);
    if (numbers[1] > numbers[3])
        std::swap(numbers[1], numbers[3]);
    return numbers;
}

std::optional<HAlign> ParseHAlign(std::string_view value)
{
    value = Trim(value);
    if (AsciiEqualIgnoringCase(value, "left"))
        return HAlign::Left;
    if (AsciiEqualIgnoringCase(value, "center") || AsciiEqualIgnoringCase(value, "middle"))
        return HAlign::Center;
    if (AsciiEqualIgnoringCase(value, "right"))
        return HAlign::Right;
    return std::nullopt;
}

std::optional<VAlign> ParseVAlign(std::string_view value)
{
    value = Trim(value);
    // "baseline" is treated as top.
    if (AsciiEqualIgnoringCase(value, "top") || AsciiEqualIgnoringCase(value, "baseline"))
        return VAlign::Top;
    if (AsciiEqualIgnoringCase(value, "middle") || AsciiEqualIgnoringCase(value, "center"))
        return VAlign::Middle;
    if (AsciiEqualIgnoringCase(value, "bottom"))
        return VAlign::Bottom;
    return std::nullopt;
}

} // namespace huebox::html
