// The gradient panel paints from its begin colour to its end colour, down or across.
#include "platform/controls/GradPanel.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace huebox;

namespace {

// Paints a standalone panel with no outer bevel, so the grab holds only the navy to light grey
// gradient in the given style and size.
QImage Painted(TGradPanel::TGradientStyle style, QSize size)
{
    TGradPanel panel;
    panel.SetBevelOuter(TPanel::bvNone);
    panel.SetBeginColor(QColor(0, 0, 128));
    panel.SetEndColor(QColor(192, 192, 192));
    panel.SetGradientStyle(style);
    panel.resize(size);
    return panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Sum of the channel differences; for example, (96, 96, 160) against (90, 94, 158) gives 6 + 2 + 2
// = 10.
int Distance(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

} // namespace

TEST(GradPanel, VerticalRunsFromTopToBottom)
{
    const QImage image = Painted(TGradPanel::gsVertical, QSize(20, 100));
    EXPECT_LE(Distance(image.pixelColor(10, 0), QColor(0, 0, 128)), 3);
    EXPECT_LE(Distance(image.pixelColor(10, 99), QColor(192, 192, 192)), 3);
    int previous = -1;
    for (int y = 0; y < 100; ++y) {
        const QColor c = image.pixelColor(10, y);
        // Red rises from 0 to 192, so a smaller red than in the row above means the gradient went
        // backwards.
        EXPECT_GE(c.red(), previous) << "row " << y; // never darker further down
        previous = c.red();
        EXPECT_EQ(image.pixelColor(0, y), image.pixelColor(19, y)) << "row " << y;
    }
    // Row 50 is about halfway: (0 + 192) / 2 = 96 for red and green, and (128 + 192) / 2 = 160 for
    // blue, within a tolerance of 12.
    EXPECT_LE(Distance(image.pixelColor(10, 50), QColor(96, 96, 160)), 12);
}

TEST(GradPanel, HorizontalRunsFromLeftToRight)
{
    const QImage image = Painted(TGradPanel::gsHorizontal, QSize(100, 20));
    EXPECT_LE(Distance(image.pixelColor(0, 10), QColor(0, 0, 128)), 3);
    EXPECT_LE(Distance(image.pixelColor(99, 10), QColor(192, 192, 192)), 3);
    for (int x = 0; x < 100; ++x)
        EXPECT_EQ(image.pixelColor(x, 0), image.pixelColor(x, 19)) << "column " << x;
}
