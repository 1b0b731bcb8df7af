// Remembered text drawings: copied back only over the very pixels they were drawn over, and then the
// same pixels a fresh drawing gives; anything but plain raster painting is drawn as usual.
#include "platform/drawing/TextPixels.h"

#include <QPaintEngine>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>

using namespace huebox;

namespace {

const QRect kArea(10, 4, 90, 24);
const QPoint kBaseline(14, 20);

TTextLook LookOf(const QString& text, QRgb color = qRgb(0, 0, 0x80))
{
    return TTextLook{text, QFont("Arial", 11, QFont::Bold), color, 0, kArea.size(), kBaseline - kArea.topLeft()};
}

QImage Background(QRgb color)
{
    QImage image(120, 36, QImage::Format_RGB32);
    image.fill(color);
    // A little pattern under the text: the background need not be plain.
    for (int x = 0; x < image.width(); x += 3)
        image.setPixel(x, 12, qRgb(0xCC, 0x99, 0x66));
    return image;
}

// Draws the look onto the image the way a control does, through the remembered pixels; true when
// they were copied rather than drawn.
bool Paint(TTextPixels& pixels, QImage& image, const TTextLook& look, const std::function<void(QPainter&)>& setUp = {})
{
    QPainter painter(&image);
    if (setUp)
        setUp(painter);
    // Nothing beyond the image is painted: ink that reaches any edge of the area inside it may
    // have gone further.
    return pixels.Paint(painter, kArea, image.rect(), look, [&] {
        painter.setFont(look.font);
        painter.setPen(QColor::fromRgba(look.color));
        painter.drawText(kBaseline, look.text);
    });
}

QImage Drawn(const TTextLook& look, QRgb background)
{
    QImage image = Background(background);
    QPainter painter(&image);
    painter.setFont(look.font);
    painter.setPen(QColor::fromRgba(look.color));
    painter.drawText(kBaseline, look.text);
    return image;
}

TEST(TextPixels, TextDrawnAgainOverTheSamePixelsIsCopiedAndComesOutTheSame)
{
    TTextPixels pixels;
    const char* codes[] = {"#FF9966", "#000000", "#CCFFFF", "Wj", "#FF9966", "#000000", "#CCFFFF", "Wj"};
    int copied = 0;
    for (const char* code : codes) {
        SCOPED_TRACE(code);
        QImage image = Background(qRgb(255, 255, 255));
        copied += Paint(pixels, image, LookOf(code)) ? 1 : 0;
        EXPECT_EQ(image, Drawn(LookOf(code), qRgb(255, 255, 255)));
    }
    EXPECT_EQ(copied, 4);
}

TEST(TextPixels, AnythingElseIsDrawnAfresh)
{
    struct Case {
        const char* what;
        TTextLook look;
        QRgb background;
    };
    const Case cases[] = {
        {"another background", LookOf("#FF9966"), qRgb(0xEE, 0xEE, 0xEE)},
        {"another colour", LookOf("#FF9966", qRgb(0xFF, 0x99, 0x66)), qRgb(255, 255, 255)},
        {"another font", TTextLook{"#FF9966", QFont("Arial", 12), qRgb(0, 0, 0x80), 0, kArea.size(), kBaseline - kArea.topLeft()},
         qRgb(255, 255, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TTextPixels pixels;
        QImage first = Background(qRgb(255, 255, 255));
        Paint(pixels, first, LookOf("#FF9966"));
        QImage image = Background(c.background);
        EXPECT_FALSE(Paint(pixels, image, c.look));
        EXPECT_EQ(image, Drawn(c.look, c.background));
    }
}

TEST(TextPixels, PaintingThatIsNotPlainIsNeitherRememberedNorCopied)
{
    const std::pair<const char*, std::function<void(QPainter&)>> cases[] = {
        {"scaled", [](QPainter& p) { p.scale(2, 2); }},
        {"half-pixel offset", [](QPainter& p) { p.translate(0.5, 0); }},
        {"clipped", [](QPainter& p) { p.setClipRect(0, 0, 40, 36); }},
        {"translucent", [](QPainter& p) { p.setOpacity(0.5); }},
        {"another composition", [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Multiply); }},
        {"area outside the image", [](QPainter& p) { p.translate(100, 0); }},
    };
    for (const auto& [what, setUp] : cases) {
        SCOPED_TRACE(what);
        TTextPixels pixels;
        QImage image = Background(qRgb(255, 255, 255));
        EXPECT_FALSE(Paint(pixels, image, LookOf("#FF9966"), setUp));
        EXPECT_FALSE(pixels.Knows("#FF9966"));
    }
}

TEST(TextPixels, InkThatReachesTheEdgeOfItsAreaIsNotRemembered)
{
    TTextPixels pixels;
    QImage image = Background(qRgb(255, 255, 255));
    // Large letters overflow the area kept for them.
    TTextLook large = LookOf("#FF9966");
    large.font = QFont("Arial", 40, QFont::Bold);
    Paint(pixels, image, large);
    EXPECT_FALSE(pixels.Knows("#FF9966"));
}

TEST(TextPixels, OnlyTheVisiblePartIsComparedAndCopied)
{
    // A partial repaint (the system clip of a widget being painted) copies into that part alone.
    TTextPixels pixels;
    QImage first = Background(qRgb(255, 255, 255));
    Paint(pixels, first, LookOf("#FF9966"));
    QImage image = Background(qRgb(255, 255, 255));
    // Pixels outside the repainted part hold something else: they must stay as they are.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < 40; ++x)
            image.setPixel(x, y, qRgb(1, 2, 3));
    QImage expected = Drawn(LookOf("#FF9966"), qRgb(255, 255, 255));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < 40; ++x)
            expected.setPixel(x, y, qRgb(1, 2, 3));
    {
        QPainter painter(&image);
        painter.paintEngine()->setSystemClip(QRegion(40, 0, 80, 36));
        bool drawn = false;
        EXPECT_TRUE(pixels.Paint(painter, kArea, image.rect(), LookOf("#FF9966"), [&] { drawn = true; }));
        EXPECT_FALSE(drawn);
        painter.paintEngine()->setSystemClip(QRegion());
    }
    EXPECT_EQ(image, expected);
}

TEST(TextPixels, AllDrawingsKeepWithinOneBoundTheLeastRecentlyUsedGoingFirst)
{
    // Two users (the label beside the sample and the sample's viewer) share the bound.
    TTextPixels first, second;
    QImage image = Background(qRgb(255, 255, 255));
    Paint(first, image, LookOf("#000000"));
    const qsizetype one = TTextPixels::RememberedBytes();
    ASSERT_GT(one, 0);
    // Room for a little over four drawings.
    TTextPixels::SetBudget(one * 9 / 2);
    const QString codes[] = {"#000000", "#111111", "#222222", "#333333", "#444444", "#555555"};
    for (int i = 0; i < 6; ++i) {
        image = Background(qRgb(255, 255, 255));
        Paint(i % 2 == 0 ? first : second, image, LookOf(codes[i]));
        // The first is used again each time: it is never the least recently used.
        image = Background(qRgb(255, 255, 255));
        EXPECT_TRUE(Paint(first, image, LookOf(codes[0])));
        EXPECT_EQ(image, Drawn(LookOf(codes[0]), qRgb(255, 255, 255)));
        EXPECT_LE(TTextPixels::RememberedBytes(), one * 9 / 2);
    }
    EXPECT_TRUE(first.Knows(codes[0]));
    EXPECT_FALSE(second.Knows(codes[1]));
    EXPECT_FALSE(first.Knows(codes[2]));
    EXPECT_TRUE(second.Knows(codes[3]));
    EXPECT_TRUE(first.Knows(codes[4]));
    EXPECT_TRUE(second.Knows(codes[5]));
    // One that forgets gives its share back.
    second.Clear();
    EXPECT_LT(TTextPixels::RememberedBytes(), one * 5 / 2);
    TTextPixels::SetBudget(TTextPixels::kDefaultBudget);
}

TEST(TextPixels, TextOverAPatternIsRememberedWithThePatternAndOnlyOverIt)
{
    // Most text lies on a plain fill, which is kept as one value; a pattern is kept whole.
    TTextPixels pixels;
    QImage image = Background(qRgb(255, 255, 255));
    Paint(pixels, image, LookOf("#FF9966"));
    image = Background(qRgb(255, 255, 255));
    EXPECT_TRUE(Paint(pixels, image, LookOf("#FF9966")));
    QImage plain(120, 36, QImage::Format_RGB32);
    plain.fill(qRgb(255, 255, 255));
    QImage expected = plain;
    {
        QPainter painter(&expected);
        painter.setFont(LookOf("#FF9966").font);
        painter.setPen(QColor::fromRgba(LookOf("#FF9966").color));
        painter.drawText(kBaseline, "#FF9966");
    }
    EXPECT_FALSE(Paint(pixels, plain, LookOf("#FF9966")));
    EXPECT_EQ(plain, expected);
    // Now the plain fill is remembered instead; the pattern no longer matches it.
    image = Background(qRgb(255, 255, 255));
    EXPECT_FALSE(Paint(pixels, image, LookOf("#FF9966")));
    EXPECT_EQ(image, Drawn(LookOf("#FF9966"), qRgb(255, 255, 255)));
}

} // namespace
