/*
 * Tests NearestWebSafe, which picks, from the 216 web-safe colours, the one with the smallest
 * CIEDE2000 ΔE to a given colour and reports that ΔE. Known answers are checked, including a case
 * where rounding each channel picks a far worse colour. A lattice over the whole RGB cube is then
 * checked against a plain search of all 216 colours through SrgbToLab and DeltaE2000.
 */
#include "websafe/Ciede2000.h"
#include "websafe/Nearest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace huebox {
namespace {

TEST(Nearest, TheWebSafeColoursAreThe216)
{
    std::set<int> seen;
    for (const TRgb& c : WebSafeColours()) {
        EXPECT_TRUE(IsWebSafe(c));
        // Packs the channels into one int, so the set counts distinct colours; 216 is 6 steps of
        // 0x33 per channel, cubed.
        seen.insert(c.r << 16 | c.g << 8 | c.b);
    }
    EXPECT_EQ(seen.size(), 216u);
    // 0x34 is not a multiple of 0x33.
    EXPECT_FALSE(IsWebSafe(TRgb{0x33, 0x33, 0x34}));
}

TEST(Nearest, KnownAnswers)
{
    struct {
        TRgb from;
        TRgb nearest;
        double deltaE;
    } const cases[] = {
        // Rounding each channel gives #FFCCCC here, at ΔE 26.
        {{0xE7, 0xE3, 0xB6}, {0xFF, 0xFF, 0xCC}, 5.93},
        {{0xD2, 0x69, 0x1E}, {0xCC, 0x66, 0x00}, 3.1},
        {{0x66, 0x33, 0x99}, {0x66, 0x33, 0x99}, 0.0},
        {{0xFF, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF}, 0.0},
    };
    for (const auto& c : cases) {
        const TNearest found = NearestWebSafe(c.from);
        EXPECT_EQ(found.colour, c.nearest) << int(c.from.r) << "," << int(c.from.g) << "," << int(c.from.b);
        EXPECT_NEAR(found.deltaE, c.deltaE, 0.05);
    }
    const double rounded = DeltaE2000(SrgbToLab({0xE7, 0xE3, 0xB6}), SrgbToLab({0xFF, 0xCC, 0xCC}));
    // Per channel, E7 is nearer FF (24 away) than CC (27), E3 is nearer CC, and B6 is nearer CC
    // (22) than 99 (29), giving #FFCCCC at ΔE 26 against 5.93 for #FFFFCC.
    EXPECT_NEAR(rounded, 26.0, 0.5);
}

// Every web-safe colour is its own nearest, and for a lattice of colours over the whole cube the
// answer is the one a search of all 216 from scratch finds, ΔE and ties included.
TEST(Nearest, AgreesWithBruteForce)
{
    for (const TRgb& c : WebSafeColours()) {
        const TNearest found = NearestWebSafe(c);
        EXPECT_EQ(found.colour, c);
        EXPECT_EQ(found.deltaE, 0.0);
    }
    // Steps of 17, 15 and 13 give 16 × 18 × 20 = 5760 colours; 17 and 15 divide 255, so the top
    // edges are included.
    for (int r = 0; r < 256; r += 17)
        for (int g = 0; g < 256; g += 15)
            for (int b = 0; b < 256; b += 13) {
                const TRgb colour{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
                const TLab lab = SrgbToLab(colour);
                TRgb best{};
                double bestDeltaE = INFINITY;
                for (int cr = 0; cr <= 255; cr += 0x33)
                    for (int cg = 0; cg <= 255; cg += 0x33)
                        for (int cb = 0; cb <= 255; cb += 0x33) {
                            const TRgb candidate{static_cast<std::uint8_t>(cr), static_cast<std::uint8_t>(cg), static_cast<std::uint8_t>(cb)};
                            const double d = DeltaE2000(lab, SrgbToLab(candidate));
                            // Strict < keeps the first of equal candidates in ascending r, g, b
                            // order, so NearestWebSafe must break ties the same way.
                            if (d < bestDeltaE) {
                                bestDeltaE = d;
                                best = candidate;
                            }
                        }
                const TNearest found = NearestWebSafe(colour);
                ASSERT_EQ(found.colour, best) << r << "," << g << "," << b;
                // Within four units in the last place: the same arithmetic must give the same ΔE.
                ASSERT_DOUBLE_EQ(found.deltaE, bestDeltaE) << r << "," << g << "," << b;
            }
}

} // namespace
} // namespace huebox
