/*
 * Parses one colour written in CSS form into 8-bit RGB. ParseCssColour trims and lower-cases the
 * text, then tries a "#" hex form, a keyword, a bare hex form and finally a function call. A call
 * is split by SplitArguments into channel texts and an optional alpha; ParseArgument reads each
 * text, and the rgb or hsl reader turns them into channels. Each step returns nothing as soon as
 * something cannot be read.
 */
#include "websafe/CssColour.h"

#include "websafe/NamedColours.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace huebox {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::optional<TRgb> ParseHex(std::string_view digits)
{
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    int values[8];
    for (std::size_t i = 0; i < digits.size(); ++i)
        if ((values[i] = HexValue(digits[i])) < 0)
            return std::nullopt;
    auto channel = [&](int i) {
        // Short forms repeat each digit, so "c" gives 12 * 17 = 204 = 0xCC, while long forms join
        // two digits. The fourth digit or pair, the alpha, is checked as a hex digit but never
        // used.
        return digits.size() <= 4 ? static_cast<std::uint8_t>(values[i] * 17)
                                  : static_cast<std::uint8_t>(values[2 * i] * 16 + values[2 * i + 1]);
    };
    return TRgb{channel(0), channel(1), channel(2)};
}

// One argument of a colour function: a number with an optional unit ("%", "deg", ...).
struct TArgument {
    double value = 0;
    std::string unit;
};

std::optional<TArgument> ParseArgument(std::string_view text)
{
    text = Trim(text);
    if (text.empty())
        return std::nullopt;
    // Digits, one point, an exponent; from_chars takes no leading "+".
    std::string_view number = text;
    // A single leading "+" is allowed and dropped before from_chars; "+-5" and a bare "+" are
    // rejected.
    if (number.front() == '+') {
        number.remove_prefix(1);
        if (number.empty() || number.front() == '-')
            return std::nullopt;
    }
    TArgument argument;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), argument.value);
    // Fails when nothing numeric is read, or when the value is infinite or not a number, as for
    // "inf" or "nan".
    if (error != std::errc() || !std::isfinite(argument.value) || end == number.data())
        return std::nullopt;
    // "inf" and "nan" are words, not numbers, in a style sheet.
    if (!(number.front() == '-' || number.front() == '.' || (number.front() >= '0' && number.front() <= '9')))
        return std::nullopt;
    // Whatever follows the number is its unit: "50%" gives 50 and "%", "0.5turn" gives 0.5 and
    // "turn". Any character other than "%" or a lower-case letter makes the argument invalid.
    argument.unit = std::string(end, number.data() + number.size());
    for (char c : argument.unit)
        if (!(c == '%' || (c >= 'a' && c <= 'z')))
            return std::nullopt;
    return argument;
}

// Splits "a, b, c / d" or "a b c / d" into the arguments and the alpha. Nothing when the
// separators are mixed up or an argument is empty.
struct TArguments {
    std::vector<std::string_view> values;
    std::optional<std::string_view> alpha;
    bool commas = false;
};

std::optional<TArguments> SplitArguments(std::string_view inside)
{
    TArguments out;
    out.commas = inside.find(',') != std::string_view::npos;
    // A comma anywhere selects the comma syntax, in which a "/" is not allowed and a fourth value
    // becomes the alpha.
    if (out.commas) {
        if (inside.find('/') != std::string_view::npos)
            return std::nullopt;
        std::size_t start = 0;
        for (;;) {
            const std::size_t comma = inside.find(',', start);
            const std::string_view part = Trim(inside.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
            // An empty part, as in "1,,2" or after a trailing comma, or a part with blanks inside,
            // such as "1 2, 3", makes the whole list invalid.
            if (part.empty() || std::any_of(part.begin(), part.end(), IsBlank))
                return std::nullopt;
            out.values.push_back(part);
            if (comma == std::string_view::npos)
                break;
            start = comma + 1;
        }
        if (out.values.size() == 4) {
            out.alpha = out.values.back();
            out.values.pop_back();
        }
        return out;
    }
    const std::size_t slash = inside.find('/');
    if (slash != std::string_view::npos) {
        if (inside.find('/', slash + 1) != std::string_view::npos)
            return std::nullopt;
        // In the space syntax only one "/" may occur; what follows it is the alpha, and an empty
        // one later fails ValidAlpha.
        out.alpha = Trim(inside.substr(slash + 1));
        inside = inside.substr(0, slash);
    }
    std::size_t i = 0;
    while (i < inside.size()) {
        while (i < inside.size() && IsBlank(inside[i]))
            ++i;
        const std::size_t start = i;
        while (i < inside.size() && !IsBlank(inside[i]))
            ++i;
        if (i > start)
            out.values.push_back(inside.substr(start, i - start));
    }
    return out;
}

bool ValidAlpha(const std::optional<std::string_view>& alpha)
{
    if (!alpha)
        return true;
    const auto argument = ParseArgument(*alpha);
    return argument && (argument->unit.empty() || argument->unit == "%");
}

// Clamps to 0..255 before rounding, so 300 gives 255, -5 gives 0 and 127.5 rounds to 128.
std::uint8_t ToByte(double value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 255.0))); }

std::optional<TRgb> ParseRgbFunction(const TArguments& arguments)
{
    if (arguments.values.size() != 3 || !ValidAlpha(arguments.alpha))
        return std::nullopt;
    double channels[3];
    std::optional<bool> percentages;
    for (int i = 0; i < 3; ++i) {
        const auto argument = ParseArgument(arguments.values[static_cast<std::size_t>(i)]);
        if (!argument || !(argument->unit.empty() || argument->unit == "%"))
            return std::nullopt;
        const bool percentage = argument->unit == "%";
        // The comma syntax wants all three of one kind; the space syntax allows a mix.
        if (arguments.commas && percentages && *percentages != percentage)
            return std::nullopt;
        percentages = percentage;
        // A percentage scales to 0..255: 50% gives 127.5, which ToByte rounds to 128.
        channels[i] = percentage ? argument->value * 255.0 / 100.0 : argument->value;
    }
    return TRgb{ToByte(channels[0]), ToByte(channels[1]), ToByte(channels[2])};
}

std::optional<double> HueDegrees(const TArgument& hue)
{
    constexpr double kPi = 3.14159265358979323846;
    // Units convert to degrees: 1rad gives about 57.3, 400grad gives 360 and 0.5turn gives 180.
    // Any other unit is refused.
    if (hue.unit.empty() || hue.unit == "deg")
        return hue.value;
    if (hue.unit == "rad")
        return hue.value * 180.0 / kPi;
    if (hue.unit == "grad")
        return hue.value * 0.9;
    if (hue.unit == "turn")
        return hue.value * 360.0;
    return std::nullopt;
}

std::optional<TRgb> ParseHslFunction(const TArguments& arguments)
{
    if (arguments.values.size() != 3 || !ValidAlpha(arguments.alpha))
        return std::nullopt;
    const auto hue = ParseArgument(arguments.values[0]);
    const auto saturation = ParseArgument(arguments.values[1]);
    const auto lightness = ParseArgument(arguments.values[2]);
    if (!hue || !saturation || !lightness)
        return std::nullopt;
    const auto degrees = HueDegrees(*hue);
    if (!degrees)
        return std::nullopt;
    // Saturation and lightness are percentages; the space syntax also takes plain numbers for them.
    auto percent = [&](const TArgument& argument) -> std::optional<double> {
        // Values are clamped to 0..100 and scaled to 0..1, so 150% counts as 100%.
        if (argument.unit == "%" || (argument.unit.empty() && !arguments.commas))
            return std::clamp(argument.value, 0.0, 100.0) / 100.0;
        return std::nullopt;
    };
    const auto s = percent(*saturation);
    const auto l = percent(*lightness);
    if (!s || !l)
        return std::nullopt;
    double h = std::fmod(*degrees, 360.0);
    if (h < 0)
        h += 360.0;
    // The conversion CSS gives for hsl(): f(n) = L - a * max(-1, min(k - 3, 9 - k, 1)).
    const double a = *s * std::min(*l, 1.0 - *l);
    auto f = [&](double n) {
        // For hsl(120, 100%, 50%), a = 0.5. Red has k = 4 and f = 0, green has k = 0 and f = 1,
        // and blue has k = 8 and f = 0, so the colour is #00FF00.
        const double k = std::fmod(n + h / 30.0, 12.0);
        return *l - a * std::max(-1.0, std::min({k - 3.0, 9.0 - k, 1.0}));
    };
    return TRgb{ToByte(f(0) * 255.0), ToByte(f(8) * 255.0), ToByte(f(4) * 255.0)};
}

} // namespace

std::optional<TRgb> ParseCssColour(std::string_view text)
{
    const std::string colour = Lower(Trim(text));
    if (colour.empty())
        return std::nullopt;
    if (colour.front() == '#')
        return ParseHex(std::string_view(colour).substr(1));
    // Keywords are tried before the bare hex form, so a word that is a keyword is never read as
    // hex digits.
    if (const auto named = ColourOfName(colour))
        return named;
    const std::size_t open = colour.find('(');
    // Without "(" the text must be bare hex digits, so "ff0" reads as #FFFF00.
    if (open == std::string::npos)
        return ParseHex(colour);
    if (colour.back() != ')')
        return std::nullopt;
    const std::string_view function = std::string_view(colour).substr(0, open);
    const std::string_view inside = std::string_view(colour).substr(open + 1, colour.size() - open - 2);
    // The inside runs from just after the first "(" to the final ")"; any further bracket makes
    // the text invalid, so nested calls are refused.
    if (inside.find_first_of("()") != std::string_view::npos)
        return std::nullopt;
    const auto arguments = SplitArguments(inside);
    if (!arguments)
        return std::nullopt;
    // The function name is everything before "(", so "rgb (" with a blank fails. "rgba" and "hsla"
    // are read exactly like "rgb" and "hsl".
    if (function == "rgb" || function == "rgba")
        return ParseRgbFunction(*arguments);
    if (function == "hsl" || function == "hsla")
        return ParseHslFunction(*arguments);
    return std::nullopt;
}

} // namespace huebox
