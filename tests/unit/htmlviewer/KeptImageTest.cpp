// The image file only hands a picture over: once a page is shown, its images stay in memory while
// the page is on show, whatever then happens to their files.
#include "ViewerFixture.h"

#include <QFile>

namespace huebox::testing {
namespace {

class KeptImage : public ViewerFixture {
protected:
    int WrongPixels()
    {
        const QImage image = Grab();
        const QImage palette = PaletteImage();
        int wrong = 0;
        for (int y = 0; y < 169; ++y)
            for (int x = 0; x < 194; ++x)
                if (image.pixel(35 + x, y) != palette.pixel(x, y))
                    ++wrong;
        return wrong;
    }
};

TEST_F(KeptImage, APageLaidOutAgainKeepsItsImageWhenTheFileIsGoneOrSpoilt)
{
    SetUpPalette();
    Show();
    ASSERT_EQ(WrongPixels(), 0);
    const QString file = folder.filePath("temp.gif");

    // Another copy of the program removed the file; rolling the window up and down lays the page out
    // at other sizes and back.
    ASSERT_TRUE(QFile::remove(file));
    viewer->resize(265, 0);
    viewer->resize(265, 169);
    EXPECT_EQ(WrongPixels(), 0) << "after the file went away";
    viewer->setDefFontSize(9); // any other change that lays the page out again
    EXPECT_EQ(WrongPixels(), 0);

    // A file of that name that does not decode takes nothing away either.
    QFile garbage(file);
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("GIF89a but not really");
    garbage.close();
    viewer->resize(265, 100);
    viewer->resize(265, 169);
    EXPECT_EQ(WrongPixels(), 0) << "after the file was spoilt";
    EXPECT_EQ(viewer->ImageDecodeCount(), 2) << "the spoilt file was tried once";

    // Hot spots are unchanged.
    MoveTo(ImagePoint(7, 120));
    EXPECT_EQ(events, (Events{"covered #33FFFF"}));
}

TEST_F(KeptImage, ANewImageInTheFileStillReplacesTheKeptOne)
{
    SetUpPalette();
    Show();
    ASSERT_TRUE(QFile::remove(folder.filePath("temp.gif")));
    viewer->resize(265, 168);
    QImage changed = PaletteImage();
    changed.setPixel(7, 7, qRgb(1, 2, 3));
    ASSERT_TRUE(changed.save(folder.filePath("temp.gif"), "PNG"));
    viewer->resize(265, 169);
    EXPECT_EQ(Grab().pixel(35 + 7, 7), qRgb(1, 2, 3));
}

} // namespace
} // namespace huebox::testing
