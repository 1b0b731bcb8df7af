#include "websafe/Contrast.h"

#include <gtest/gtest.h>

namespace huebox {
namespace {

TEST(Contrast, WithWhiteAndBlack)
{
    // #FF66FF: 2.44:1 with white, 8.60:1 with black (plain truncation would say 8.5).
    EXPECT_EQ(ContrastWithWhiteAndBlack({0xFF, 0x66, 0xFF}), "contrast 2.4:1 with white, 8.6:1 with black");
    EXPECT_EQ(ContrastWithWhiteAndBlack({0xFF, 0xFF, 0xFF}), "contrast 1.0:1 with white, 21.0:1 with black");
    EXPECT_EQ(ContrastWithWhiteAndBlack({0x00, 0x00, 0x00}), "contrast 21.0:1 with white, 1.0:1 with black");
    EXPECT_NEAR(ContrastRatio({0x77, 0x77, 0x77}, {0xFF, 0xFF, 0xFF}), 4.48, 0.01);
}

TEST(Contrast, NeverRoundsUpToALevel)
{
    struct {
        double ratio;
        const char* shown;
    } const cases[] = {
        {2.94, "2.9"}, {2.96, "2.9"}, {2.9999, "2.9"}, {3.0, "3.0"}, {3.04, "3.0"}, {3.06, "3.1"},
        {4.44, "4.4"}, {4.46, "4.4"}, {4.4999, "4.4"}, {4.5, "4.5"}, {4.56, "4.6"},
        {6.94, "6.9"}, {6.96, "6.9"}, {7.0, "7.0"}, {7.05, "7.1"},
        {1.0, "1.0"}, {8.5966, "8.6"}, {8.54, "8.5"}, {20.96, "21.0"}, {21.0, "21.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatContrast(c.ratio), c.shown) << c.ratio;
    // #777777 on white is 4.48:1: not enough for body text, and it must not read "4.5".
    EXPECT_EQ(FormatContrast(ContrastRatio({0x77, 0x77, 0x77}, {0xFF, 0xFF, 0xFF})), "4.4");
}

} // namespace
} // namespace huebox
