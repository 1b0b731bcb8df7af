/*
 * Checks what the viewer paints for three pages: the two-cell sample of a colour code, the row of
 * twelve recent swatches, and the palette picture. Each test sets the viewer up through a fixture
 * helper, shows the window and grabs the viewer into an RGB32 image. It then compares pixels with
 * the laid-out boxes in viewer->Page(), whose fills and texts are in viewer coordinates. The
 * palette tests compare against PaletteImage drawn from viewer x 35, and use ImageDecodeCount to
 * see when the picture file is read again.
 */
#include "tests/unit/htmlviewer/ViewerFixture.h"

#include <QFile>

namespace huebox::testing {
namespace {

// qRgb gives full alpha, so the result compares directly with grabbed pixels.
QRgb Rgb(const html::Rgb& c) { return qRgb(c.r, c.g, c.b); }

// Pixels of rect (viewer coordinates) that have exactly this colour.
int CountColour(const QImage& image, const html::Rect& rect, QRgb colour)
{
    int count = 0;
    // Rows and columns are clipped to the image, so a rect that runs past the viewer counts only
    // grabbed pixels; the 0xFFFFFF mask ignores the alpha byte.
    for (int y = std::max(0, rect.y); y < std::min(image.height(), rect.Bottom()); ++y)
        for (int x = std::max(0, rect.x); x < std::min(image.width(), rect.Right()); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                ++count;
    return count;
}

class SamplePainting : public ViewerFixture {
protected:
    // Checks that the cell's box, and no pixel around it, has the colour.
    void ExpectCell(const QImage& image, const html::Rect& cell, QRgb colour, QRgb around)
    {
        SCOPED_TRACE(::testing::Message() << "cell at " << cell.x << "," << cell.y);
        // The sample viewer is 26 pixels high, so a cell box that runs lower is checked at the
        // last grabbed row instead.
        const int bottom = std::min(cell.Bottom(), image.height()) - 1;
        for (const int y : {cell.y, bottom}) {
            EXPECT_EQ(image.pixel(cell.x, y), colour);
            EXPECT_EQ(image.pixel(cell.Right() - 1, y), colour);
            // The pixel just outside each side must be the background, so the box neither spills
            // over nor falls short.
            EXPECT_EQ(image.pixel(cell.x - 1, y), around);
            EXPECT_EQ(image.pixel(cell.Right(), y), around);
        }
        EXPECT_EQ(image.pixel(cell.x + 1, cell.y - 1), around);
    }
};

TEST_F(SamplePainting, ColourCellAndCodeInItsColour)
{
    SetUpSample("#FF9966");
    Show();
    const QImage image = Grab();
    const QRgb background = viewer->defBackground().rgb();
    const auto& page = viewer->Page();
    ASSERT_EQ(page.fills.size(), 2u);
    const html::Rect left = page.fills[0].rect;
    const html::Rect right = page.fills[1].rect;
    EXPECT_EQ(left.x, 2);
    EXPECT_EQ(left.y, 2);
    EXPECT_EQ(left.width, 40);
    // The left cell starts at x 2, is 40 wide and ends at 42; two pixels of spacing put the right
    // cell at 44.
    EXPECT_EQ(right.x, 44) << "2 pixels of spacing between the cells";
    EXPECT_GE(right.width, 40) << "as wide as the code needs, at least 40";
    ExpectCell(image, left, qRgb(0xFF, 0x99, 0x66), background);
    ExpectCell(image, right, qRgb(255, 255, 255), background);

    ASSERT_EQ(page.texts.size(), 2u);
    const html::TextItem& code = page.texts[1];
    EXPECT_EQ(code.text, "#FF9966");
    EXPECT_EQ(code.rect.x, right.x + 2);
    EXPECT_EQ(code.rect.y, right.y + 2) << "the row's VALIGN=TOP";
    EXPECT_GT(CountColour(image, code.rect, qRgb(0xFF, 0x99, 0x66)), 20) << "the code is written in its colour";
    html::Rect outside = right;
    outside.y = code.rect.Bottom();
    outside.height = right.Bottom() - outside.y;
    // Every pixel of the right cell below the code's text box is white. The height is clipped to
    // the 26-pixel viewer, so text ending at y 20 in a cell ending at 28 gives min(8, 6) = 6 rows.
    EXPECT_EQ(CountColour(image, outside, qRgb(255, 255, 255)), outside.width * std::min(outside.height, 26 - outside.y));
}

TEST_F(SamplePainting, EmptyCodeShowsTheViewerBackgroundInTheColourCell)
{
    SetUpSample("");
    Show();
    const QImage image = Grab();
    const QRgb background = viewer->defBackground().rgb();
    EXPECT_EQ(background, window->palette().color(QPalette::Window).rgb()) << "clBtnFace by default";
    const auto& page = viewer->Page();
    // With no code the colour cell gets no fill, so the only fill is the white right cell.
    ASSERT_EQ(page.fills.size(), 1u);
    const html::Rect right = page.fills[0].rect;
    EXPECT_EQ(CountColour(image, html::Rect{0, 0, right.x, 26}, background), right.x * 26);
    ExpectCell(image, right, qRgb(255, 255, 255), background);
    // The white count equals the clipped box area only when no text pixel is drawn there.
    EXPECT_EQ(CountColour(image, right, qRgb(255, 255, 255)), right.width * std::min(right.height, 26 - right.y))
        << "no text in the right cell";
}

TEST_F(SamplePainting, LowerCaseCodeGivesTheSameRed)
{
    SetUpSample("#ff0000");
    Show();
    const QImage image = Grab();
    const html::Rect left = viewer->Page().fills.at(0).rect;
    EXPECT_EQ(image.pixel(left.x + 5, left.y + 5), qRgb(255, 0, 0));
    EXPECT_GT(CountColour(image, viewer->Page().texts.at(1).rect, qRgb(255, 0, 0)), 20);
}

TEST_F(SamplePainting, LoadedLinesAreCopied)
{
    SetUpSample("#FF9966");
    TStringList lines;
    for (const std::string& line : html::testing::SamplePageLines("#0000FF"))
        lines.Add(line);
    // The list is cleared and refilled after LoadStrings, yet the blue page still shows, so the
    // viewer kept its own copy of the lines.
    viewer->LoadStrings(lines);
    lines.Clear();
    lines.Add("<B>gone</B>");
    Show();
    const QImage image = Grab();
    const html::Rect left = viewer->Page().fills.at(0).rect;
    EXPECT_EQ(image.pixel(left.x + 5, left.y + 5), qRgb(0, 0, 255));
}

TEST_F(SamplePainting, RecentRowSwatchesInTheirColours)
{
    viewer->setGeometry(56, 16, 170, 14);
    viewer->setMarginWidth(0);
    viewer->setMarginHeight(0);
    viewer->setDefFontName("Courier New");
    const auto codes = html::testing::DefaultRecentCodes();
    Load(html::testing::RecentRowLines(codes));
    Show();
    const QImage image = Grab();
    const auto& fills = viewer->Page().fills;
    ASSERT_EQ(fills.size(), 12u);
    for (std::size_t k = 0; k < 12; ++k) {
        SCOPED_TRACE(codes[k]);
        EXPECT_EQ(fills[k].rect.y, 2);
        if (k > 0) {
            EXPECT_EQ(fills[k].rect.x, fills[k - 1].rect.Right() + 2) << "side by side, 2 pixels apart";
        }
        // These are the top-left and bottom-right pixels of each swatch; y 13 is the last row of
        // the 14-high viewer.
        EXPECT_EQ(image.pixel(fills[k].rect.x, 2), Rgb(fills[k].color));
        EXPECT_EQ(image.pixel(fills[k].rect.Right() - 1, 13), Rgb(fills[k].color));
    }
    EXPECT_LE(fills[11].rect.Right(), 170) << "the twelve fit the viewer";
}

class PalettePainting : public ViewerFixture {};

TEST_F(PalettePainting, ImageIsDrawnCentredAtItsNaturalSizePixelForPixel)
{
    SetUpPalette();
    Show();
    const QImage image = Grab();
    const QImage palette = PaletteImage();
    // The picture starts at (265 - 194) / 2 rounded down = 35. The viewer is 169 high and the
    // picture 170, so the picture's last row is not compared.
    int wrong = 0;
    for (int y = 0; y < 169; ++y)
        for (int x = 0; x < 194; ++x)
            if (image.pixel(35 + x, y) != palette.pixel(x, y))
                ++wrong;
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(image.pixel(34, 50), qRgb(255, 255, 255)) << "left of the image";
    EXPECT_EQ(image.pixel(35 + 194, 50), qRgb(255, 255, 255)) << "right of the image";
}

TEST_F(PalettePainting, ReloadingThePageDecodesTheImageOnceUnlessTheFileChanged)
{
    SetUpPalette();
    Show();
    // Showing decoded the picture once; reloading the same page while the file is unchanged
    // decodes nothing more.
    EXPECT_EQ(viewer->ImageDecodeCount(), 1);
    Load(html::testing::PalettePageLines());
    Load(html::testing::PalettePageLines());
    EXPECT_EQ(viewer->ImageDecodeCount(), 1);

    QImage changed = PaletteImage();
    changed.setPixel(7, 7, qRgb(1, 2, 3));
    changed.setPixel(8, 8, qRgb(1, 2, 3)); // a different size on disk is a change whatever the clock
    ASSERT_TRUE(changed.save(folder.filePath("temp.gif"), "PNG"));
    Load(html::testing::PalettePageLines());
    // The resaved file differs, so this load decodes a second time and shows the new pixel at
    // image point 7,7.
    EXPECT_EQ(viewer->ImageDecodeCount(), 2);
    EXPECT_EQ(Grab().pixel(35 + 7, 7), qRgb(1, 2, 3));
}

TEST_F(PalettePainting, MissingOrUnreadableImageDrawsAnEmptyFrameAndKeepsItsHotSpots)
{
    // With false, temp.gif is never written, so the page names a file absent from the test's fresh
    // folder.
    SetUpPalette(false);
    Show();
    QImage image = Grab();
    // The mid-grey frame follows the picture's box, from image x 0 (viewer x 35) to image x 193.
    EXPECT_EQ(image.pixel(35, 0), qRgb(0x80, 0x80, 0x80));
    EXPECT_EQ(image.pixel(35 + 193, 100), qRgb(0x80, 0x80, 0x80));
    EXPECT_EQ(image.pixel(35 + 7, 7), qRgb(255, 255, 255)) << "empty inside";
    // Image point 7,120 lies in row 9, column 0, which is cell 144, and its hot spot is still
    // reported.
    MoveTo(ImagePoint(7, 120));
    EXPECT_EQ(events, (Events{"covered #33FFFF"}));

    QFile garbage(folder.filePath("temp.gif"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("GIF89a but not really");
    garbage.close();
    // A file that begins like a GIF but does not decode also gives the frame.
    Load(html::testing::PalettePageLines());
    image = Grab();
    EXPECT_EQ(image.pixel(35, 0), qRgb(0x80, 0x80, 0x80));
}

TEST_F(PalettePainting, BorderShowsOnlyWhileFocused)
{
    SetUpPalette();
    Show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // The focus border uses the palette's Highlight colour; x 0 and the corner 264,168 lie on the
    // edge of the 265 x 169 viewer.
    const QRgb highlight = viewer->palette().color(QPalette::Highlight).rgb();
    EXPECT_EQ(Grab().pixel(0, 80), qRgb(255, 255, 255));
    viewer->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewer->hasFocus(); }));
    EXPECT_EQ(Grab().pixel(0, 80), highlight);
    EXPECT_EQ(Grab().pixel(264, 168), highlight);
    elsewhere->setFocusPolicy(Qt::StrongFocus);
    elsewhere->setFocus();
    // The test waits for the focus change to land before grabbing, because the border only
    // repaints when focus arrives or leaves.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !viewer->hasFocus(); }));
    EXPECT_EQ(Grab().pixel(0, 80), qRgb(255, 255, 255));
}

} // namespace
} // namespace huebox::testing
