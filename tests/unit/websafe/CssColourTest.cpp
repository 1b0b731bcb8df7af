/*
 * Tests ParseCssColour, which turns CSS colour text into a TRgb or refuses it. The accepted forms
 * are hex with 3, 4, 6 or 8 digits (with or without "#"), rgb()/rgba() and hsl()/hsla() in comma
 * or space syntax, and keywords; any alpha is read and dropped. A list of near-misses must all
 * come back empty. The keyword table is also compared with the names Qt's QColor knows.
 */
#include "websafe/CssColour.h"
#include "websafe/NamedColours.h"

#include <QColor>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

namespace huebox {
namespace {

TEST(CssColour, ReadsEveryWrittenForm)
{
    // Worked cases: "#f0c" doubles each digit to FF 00 CC; 50% of 255 is 127.5 and rounds to 128,
    // as 12.5 rounds to 13; 300 clamps to 255 and -5 to 0; "hsl(-120, ...)" wraps to 240, blue;
    // 0.5turn is 180, cyan; the space form takes bare numbers for saturation and lightness, and
    // "100% 128 0%" mixes percentages with numbers.
    struct {
        const char* text;
        TRgb rgb;
    } const cases[] = {
        {"#D2691E", {0xD2, 0x69, 0x1E}},
        {"d2691e", {0xD2, 0x69, 0x1E}},
        {"  #d2691E\n", {0xD2, 0x69, 0x1E}},
        {"#f0c", {0xFF, 0x00, 0xCC}},
        {"F0C", {0xFF, 0x00, 0xCC}},
        {"#f0c8", {0xFF, 0x00, 0xCC}},
        {"#11223344", {0x11, 0x22, 0x33}},
        {"11223344", {0x11, 0x22, 0x33}},
        {"rgb(210, 105, 30)", {210, 105, 30}},
        {"  RGB( 210 ,105,  30 )  ", {210, 105, 30}},
        {"rgb(210 105 30)", {210, 105, 30}},
        {"rgb(210 105 30 / 0.5)", {210, 105, 30}},
        {"rgb(210 105 30 / 50%)", {210, 105, 30}},
        {"rgba(210, 105, 30, 0.25)", {210, 105, 30}},
        {"rgba(210 105 30)", {210, 105, 30}},
        {"rgb(100%, 50%, 0%)", {255, 128, 0}},
        {"rgb(100% 128 0%)", {255, 128, 0}},
        {"rgb(12.4, 12.5, 300)", {12, 13, 255}},
        {"rgb(-5, 1e2, +7)", {0, 100, 7}},
        {"hsl(25, 75%, 47%)", {0xD2, 0x69, 0x1E}},
        {"hsl(0, 100%, 50%)", {255, 0, 0}},
        {"hsl(120deg 100% 25%)", {0, 128, 0}},
        {"hsl(0.5turn 100% 50%)", {0, 255, 255}},
        {"hsl(-120, 100%, 50%)", {0, 0, 255}},
        {"HSLA(240, 100%, 50%, .5)", {0, 0, 255}},
        {"hsl(300 100 50)", {255, 0, 255}},
        {"hsl(30, 0%, 40%)", {102, 102, 102}},
        {"Chocolate", {0xD2, 0x69, 0x1E}},
        {" rebeccapurple ", {0x66, 0x33, 0x99}},
        {"FUCHSIA", {0xFF, 0x00, 0xFF}},
    };
    for (const auto& c : cases) {
        const auto rgb = ParseCssColour(c.text);
        // ASSERT rather than EXPECT, so the dereference below never runs on an empty result.
        ASSERT_TRUE(rgb.has_value()) << c.text;
        EXPECT_EQ(*rgb, c.rgb) << c.text << " gave " << int(rgb->r) << "," << int(rgb->g) << "," << int(rgb->b);
    }
}

TEST(CssColour, RefusesWhatIsNoColour)
{
    // The comma form refuses what the space form allows (bare saturation, mixed percentages, a
    // slash for alpha). Units other than deg, turn and %, inf, nan, trailing text, other colour
    // functions and the keywords transparent and currentcolor are refused too.
    const char* const cases[] = {
        "", "   ", "#", "#12", "#12345", "#1234567", "#123456789", "#ggg", "12 34 56", "##123456",
        "rgb()", "rgb(1, 2)", "rgb(1, 2, 3, 4, 5)", "rgb(1 2 3 4)", "rgb(1, 2 3)", "rgb(1, 2, 3%)",
        "rgb(1, 2, 3", "rgb 1, 2, 3", "rgb(1,, 2, 3)", "rgb(1 2 3 / )", "rgb(1 2 3 / 4 / 5)",
        "rgb(1, 2, 3 / 0.5)", "rgb(1px, 2, 3)", "rgb(a, b, c)", "rgb(inf, 0, 0)", "rgb(nan 0 0)",
        "rgb(+-1, 0, 0)", "rgb((1), 2, 3)", "rgb(1, 2, 3) x", "hsl(30, 50, 50%)", "hsl(30px, 50%, 50%)",
        "hsl(30 50% 50% / x)", "lab(50 20 30)", "color(srgb 1 0 0)", "chocolat", "transparent",
        "currentcolor", "red blue", "#D2691E;", "\xc3\xa9",
    };
    for (const char* text : cases)
        EXPECT_FALSE(ParseCssColour(text).has_value()) << '"' << text << '"';
}

TEST(CssColour, KeywordTableAgreesWithQt)
{
    // 148 keywords: Qt's list minus transparent, plus rebeccapurple.
    ASSERT_EQ(NamedColours().size(), 148u);
    // Qt knows the SVG keywords; rebeccapurple came later to CSS.
    int compared = 0;
    for (const QString& name : QColor::colorNames()) {
        // ParseCssColour refuses "transparent" (see RefusesWhatIsNoColour), so it has nothing to
        // compare.
        if (name == QLatin1String("transparent"))
            continue;
        const QColor qt(name);
        const auto ours = ParseCssColour(name.toStdString());
        ASSERT_TRUE(ours.has_value()) << name.toStdString();
        EXPECT_EQ(*ours, (TRgb{static_cast<std::uint8_t>(qt.red()), static_cast<std::uint8_t>(qt.green()),
                               static_cast<std::uint8_t>(qt.blue())}))
            << name.toStdString();
        ++compared;
    }
    // 147 plus rebeccapurple, checked on its own below, accounts for all 148 entries.
    EXPECT_GE(compared, 147);
    EXPECT_EQ(ColourOfName("rebeccapurple"), (TRgb{0x66, 0x33, 0x99}));
}

} // namespace
} // namespace huebox
