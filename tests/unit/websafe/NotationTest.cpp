/*
 * Tests FormatColour, which writes a TRgb in one of five notations (hex, short hex, rgb(), hsl()
 * or a keyword), and NotationNamed, which maps a notation's lower-case name to its TNotation. Each
 * sample colour is checked in every notation.
 */
#include "websafe/Notation.h"

#include <gtest/gtest.h>

namespace huebox {
namespace {

TEST(Notation, EveryFormOfSomeColours)
{
    // Short keeps full hex unless each channel's two digits match, as CC→C. Name falls back to hex
    // when no keyword fits. HSL values are rounded, so #FF0001's hue just under 360 shows as 0.
    struct {
        TRgb rgb;
        const char* hex;
        const char* shortForm;
        const char* rgbForm;
        const char* hsl;
        const char* name;
    } const cases[] = {
        {{0xCC, 0x66, 0x00}, "#CC6600", "#C60", "rgb(204, 102, 0)", "hsl(30, 100%, 40%)", "#CC6600"},
        {{0xFF, 0x00, 0xFF}, "#FF00FF", "#F0F", "rgb(255, 0, 255)", "hsl(300, 100%, 50%)", "fuchsia"},
        {{0x00, 0xFF, 0xFF}, "#00FFFF", "#0FF", "rgb(0, 255, 255)", "hsl(180, 100%, 50%)", "aqua"},
        {{0x66, 0x33, 0x99}, "#663399", "#639", "rgb(102, 51, 153)", "hsl(270, 50%, 40%)", "rebeccapurple"},
        {{0x00, 0x00, 0x00}, "#000000", "#000", "rgb(0, 0, 0)", "hsl(0, 0%, 0%)", "black"},
        {{0x99, 0x99, 0x99}, "#999999", "#999", "rgb(153, 153, 153)", "hsl(0, 0%, 60%)", "#999999"},
        {{0x33, 0xFF, 0x66}, "#33FF66", "#3F6", "rgb(51, 255, 102)", "hsl(135, 100%, 60%)", "#33FF66"},
        {{0xFF, 0x00, 0x33}, "#FF0033", "#F03", "rgb(255, 0, 51)", "hsl(348, 100%, 50%)", "#FF0033"},
        // Outside the chart: no short form, the hue rounds up to a whole turn.
        {{0xD2, 0x69, 0x1E}, "#D2691E", "#D2691E", "rgb(210, 105, 30)", "hsl(25, 75%, 47%)", "chocolate"},
        {{0xFF, 0x00, 0x01}, "#FF0001", "#FF0001", "rgb(255, 0, 1)", "hsl(0, 100%, 50%)", "#FF0001"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatColour(c.rgb, TNotation::Hex), c.hex);
        EXPECT_EQ(FormatColour(c.rgb, TNotation::Short), c.shortForm);
        EXPECT_EQ(FormatColour(c.rgb, TNotation::Rgb), c.rgbForm);
        EXPECT_EQ(FormatColour(c.rgb, TNotation::Hsl), c.hsl);
        EXPECT_EQ(FormatColour(c.rgb, TNotation::Name), c.name);
    }
}

TEST(Notation, Names)
{
    EXPECT_EQ(NotationNamed("hex"), TNotation::Hex);
    EXPECT_EQ(NotationNamed("short"), TNotation::Short);
    EXPECT_EQ(NotationNamed("rgb"), TNotation::Rgb);
    EXPECT_EQ(NotationNamed("hsl"), TNotation::Hsl);
    EXPECT_EQ(NotationNamed("name"), TNotation::Name);
    // Names match only in lower case; empty text has no notation.
    EXPECT_FALSE(NotationNamed("HEX").has_value());
    EXPECT_FALSE(NotationNamed("").has_value());
}

} // namespace
} // namespace huebox
