// logo.png and icon-*.png as the build wrote them: sizes, the logo's squares, and the
// 16-colour limit of both pictures.

#include "GeneratedArt.h"

#include <QImage>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <string>

namespace huebox::palette {
namespace {

using test::decodeGenerated;

constexpr QRgb kVgaColours[] = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFF808080,
    0xFFC0C0C0, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};

bool isVgaColour(QRgb pixel) {
    for (QRgb colour : kVgaColours) {
        if (pixel == colour)
            return true;
    }
    return false;
}

// Distinct pixel values, every fully transparent pixel counted as one.
QSet<QRgb> coloursOf(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            colours.insert(qAlpha(pixel) == 0 ? 0u : pixel);
        }
    }
    return colours;
}

void expectSixteenVgaColoursAtMost(const QImage& image) {
    const QSet<QRgb> colours = coloursOf(image);
    EXPECT_LE(colours.size(), 16);
    for (QRgb colour : colours) {
        EXPECT_TRUE(colour == 0u || isVgaColour(colour))
            << "colour " << std::hex << colour << " is neither transparent nor one of the 16 VGA colours";
    }
}

TEST(Logo, FourSquaresPartedByBlackWithAnOliveLeftEdge) {
    const QImage logo = decodeGenerated("logo.png", "png");
    ASSERT_FALSE(logo.isNull());
    ASSERT_EQ(logo.size(), QSize(26, 25));

    constexpr QRgb kBlue = 0xFF0000FF, kGreen = 0xFF008000, kRed = 0xFFFF0000, kGrey = 0xFF808080;
    constexpr QRgb kBlack = 0xFF000000, kOlive = 0xFF808000;
    for (int y = 0; y < 25; ++y) {
        for (int x = 0; x < 26; ++x) {
            QRgb expected = kBlack;
            if (x == 0)
                expected = kOlive;
            else if (x != 13 && y != 12)
                expected = y < 12 ? (x < 13 ? kBlue : kGreen) : (x < 13 ? kRed : kGrey);
            ASSERT_EQ(logo.pixel(x, y), expected) << "at " << x << "," << y;
        }
    }
    expectSixteenVgaColoursAtMost(logo);
}

class Icon : public testing::TestWithParam<int> {};

TEST_P(Icon, IsTheThirtyTwoPixelDesignScaledWithoutNewColours) {
    const int side = GetParam();
    const std::string name = "icon-" + std::to_string(side) + ".png";
    const QImage icon = decodeGenerated(name.c_str(), "png");
    const QImage base = decodeGenerated("icon-32.png", "png");
    ASSERT_FALSE(icon.isNull());
    ASSERT_FALSE(base.isNull());
    ASSERT_EQ(icon.size(), QSize(side, side));
    ASSERT_EQ(base.size(), QSize(32, 32));
    expectSixteenVgaColoursAtMost(icon);

    const int scale = side / 32;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            ASSERT_EQ(icon.pixel(x, y), base.pixel(x / scale, y / scale)) << "at " << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, Icon, testing::Values(32, 64, 128, 256));

TEST(IconDesign, ReadsAsAColourChartAtThirtyTwoPixels) {
    const QImage icon = decodeGenerated("icon-32.png", "png");
    ASSERT_FALSE(icon.isNull());
    // Nine squares of their own colour, at least seven of them distinct and bright.
    QSet<QRgb> squares;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            squares.insert(icon.pixel(5 + 10 * column, 5 + 10 * row));
    }
    EXPECT_EQ(squares.size(), 9);
    EXPECT_EQ(icon.pixel(10, 5), 0xFF000000u) << "the squares are parted by black lines";
    EXPECT_EQ(qAlpha(icon.pixel(31, 0)), 0) << "the corner beside the shadow is transparent";
}

// The squares, lines and shadow of the design at 32 pixels, checked on a layout with lines of
// one pixel, squares of `square` pixels and a shadow of `shadow` pixels.
void expectChartLayout(const QImage& icon, int square, int shadow) {
    const QImage design = decodeGenerated("icon-32.png", "png");
    ASSERT_FALSE(design.isNull());
    const int pitch = square + 1;
    const int gridEnd = 3 * pitch;
    ASSERT_EQ(icon.width(), gridEnd + 1 + shadow);
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            QRgb expected;
            if (x <= gridEnd && y <= gridEnd) {
                const bool line = x % pitch == 0 || y % pitch == 0;
                // Each square takes the colour of the design's square in the same place.
                expected = line ? 0xFF000000u : design.pixel(5 + 10 * (x / pitch), 5 + 10 * (y / pitch));
            } else {
                const bool corner = (x > gridEnd && y < shadow) || (y > gridEnd && x < shadow);
                expected = corner ? 0u : 0xFF808080u;
            }
            const QRgb pixel = icon.pixel(x, y);
            ASSERT_EQ(qAlpha(pixel) == 0 ? 0u : pixel, expected) << "at " << x << "," << y;
        }
    }
}

TEST(IconDesign, LauncherSizeLaysTheSameChartOutOnWholePixels) {
    const QImage icon = decodeGenerated("icon-48.png", "png");
    ASSERT_FALSE(icon.isNull());
    ASSERT_EQ(icon.size(), QSize(48, 48));
    expectSixteenVgaColoursAtMost(icon);
    expectChartLayout(icon, 14, 2);
}

// The scalable icon, its rectangles painted in order on a 32 x 32 canvas, is the 32-pixel
// design pixel for pixel: the SVG is the same art, not a redrawing of it.
TEST(IconDesign, ScalableIconIsTheDesignsRectangles) {
    const QByteArray svg = test::readGenerated("icon.svg");
    ASSERT_TRUE(svg.startsWith("<?xml")) << svg.left(40).toStdString();
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 32 32\""));
    EXPECT_TRUE(svg.trimmed().endsWith("</svg>"));
    const QRegularExpression rectPattern(
        R"re(<rect x="(\d+)" y="(\d+)" width="(\d+)" height="(\d+)" fill="#([0-9a-f]{6})"/>)re");
    QImage painted(32, 32, QImage::Format_ARGB32);
    painted.fill(0u);
    int rects = 0;
    for (auto match = rectPattern.globalMatch(QString::fromUtf8(svg)); match.hasNext(); ++rects) {
        const auto rect = match.next();
        const int x = rect.captured(1).toInt(), y = rect.captured(2).toInt();
        const int w = rect.captured(3).toInt(), h = rect.captured(4).toInt();
        ASSERT_LE(x + w, 32);
        ASSERT_LE(y + h, 32);
        const QRgb colour = 0xFF000000u | rect.captured(5).toUInt(nullptr, 16);
        for (int py = y; py < y + h; ++py) {
            for (int px = x; px < x + w; ++px)
                painted.setPixel(px, py, colour);
        }
    }
    EXPECT_EQ(rects, svg.count("<rect")) << "every rectangle is of the expected form";
    expectChartLayout(painted, 9, 1);
}

}  // namespace
}  // namespace huebox::palette
