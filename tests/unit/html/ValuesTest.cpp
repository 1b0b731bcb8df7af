/*
 * Table-driven checks of the HTML value readers: colours by name or hex, lengths, font size levels
 * and their pixel sizes, and rectangle coordinates. Each table pairs an input string with the
 * expected result, where std::nullopt means the input is refused, and every failure prints the
 * input that caused it.
 */
#include "platform/html/Color.h"
#include "platform/html/Values.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace huebox::html {
namespace {

TEST(Color, ReadsNamesAndHexInAnyCase)
{
    // Names match in any case, and hex is accepted with or without '#' and with surrounding
    // spaces. The three-digit form doubles each digit, so "#F0A" gives FF, 00, AA. Wrong lengths,
    // non-hex digits, unknown names and a doubled '#' are all refused.
    const struct {
        const char* value;
        std::optional<Rgb> rgb;
    } cases[] = {
        {"white", Rgb{255, 255, 255}},     {"WHITE", Rgb{255, 255, 255}},    {"Navy", Rgb{0, 0, 128}},
        {"fuchsia", Rgb{255, 0, 255}},     {"aqua", Rgb{0, 255, 255}},       {"silver", Rgb{192, 192, 192}},
        {"#FF9966", Rgb{0xFF, 0x99, 0x66}}, {"#ff00FF", Rgb{255, 0, 255}},    {"FF00ff", Rgb{255, 0, 255}},
        {" #33cc99 ", Rgb{0x33, 0xCC, 0x99}}, {"#F0A", Rgb{0xFF, 0x00, 0xAA}}, {"", std::nullopt},
        {"#", std::nullopt},               {"   ", std::nullopt},            {"#FF99", std::nullopt},
        {"#FF99661", std::nullopt},        {"#GG0000", std::nullopt},        {"whitey", std::nullopt},
        {"transparent", std::nullopt},     {"##FF0000", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseColor(c.value), c.rgb) << '"' << c.value << '"';
}

TEST(Values, ReadLengthsLikeBrowsers)
{
    // Leading spaces and a "px" suffix are accepted, and a fraction is cut off, so "40.7" gives
    // 40. A trailing '%' sets percent, while a sign or leading letter is refused. A number too big
    // to hold is clamped to kMaxLength rather than refused.
    const struct {
        const char* value;
        std::optional<int> pixels;
        bool percent;
    } cases[] = {
        {"40", 40, false}, {" 40px", 40, false}, {"40.7", 40, false}, {"50%", 50, true}, {"0", 0, false},
        {"", std::nullopt, false}, {"x40", std::nullopt, false}, {"-5", std::nullopt, false},
        {"99999999999999", kMaxLength, false},
    };
    for (const auto& c : cases) {
        const auto length = ParseLength(c.value);
        ASSERT_EQ(length.has_value(), c.pixels.has_value()) << c.value;
        if (length) {
            EXPECT_EQ(length->value, *c.pixels) << c.value;
            EXPECT_EQ(length->percent, c.percent) << c.value;
        }
    }
    // ParseLength accepts a percentage, but ParsePixels does not.
    EXPECT_EQ(ParsePixels("50%"), std::nullopt);
}

TEST(Values, FontSizesFollowTheSevenHtmlSizes)
{
    // Bare digits clamp into 1..7, so "0" gives 1 and "9" gives 7. A sign makes the value relative
    // to 3 and is clamped the same way, so "+1" gives 4 and "-9" gives 1. A lone sign is refused.
    const struct {
        const char* value;
        std::optional<int> level;
    } cases[] = {{"1", 1}, {"2", 2}, {"7", 7}, {"0", 1}, {"9", 7}, {"+1", 4}, {"-1", 2}, {"+9", 7}, {"-9", 1},
                 {"", std::nullopt}, {"big", std::nullopt}, {"+", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(ParseFontSizeLevel(c.value), c.level) << c.value;

    // Level 3 equals the base size, here 16.
    const int at16[] = {10, 13, 16, 18, 24, 32, 48};
    for (int level = 1; level <= 7; ++level)
        EXPECT_EQ(FontPixelsForLevel(level, 16), at16[level - 1]) << level;
    // Other bases scale as well: level 2 at base 11 gives 9 pixels, and level 1 at base 1 still
    // gives 1 pixel, not 0.
    EXPECT_EQ(FontPixelsForLevel(2, 11), 9);
    EXPECT_EQ(FontPixelsForLevel(1, 1), 1);
}

TEST(Values, ReadRectangleCoordinates)
{
    using Coords = std::array<int, 4>;
    EXPECT_EQ(ParseRectCoords("2,2,12,12"), (Coords{2, 2, 12, 12}));
    EXPECT_EQ(ParseRectCoords(" 86 , 158,166,168 "), (Coords{86, 158, 166, 168}));
    // Corners given in reverse are reordered to smallest first.
    EXPECT_EQ(ParseRectCoords("12,12,2,2"), (Coords{2, 2, 12, 12}));
    // Negative values are kept, fractions are cut (4.9 gives 4), and coordinates past the fourth
    // are ignored.
    EXPECT_EQ(ParseRectCoords("-3,0,4.9,5,99"), (Coords{-3, 0, 4, 5}));
    EXPECT_EQ(ParseRectCoords("1,2,3"), std::nullopt);
    EXPECT_EQ(ParseRectCoords(""), std::nullopt);
}

} // namespace
} // namespace huebox::html
