// Tag soup from a seeded generator: every input must give a page whose items lie where the hit test
// and the painter can use them. The fuzz target goes further; this runs in every test build.
#include "platform/html/HitTest.h"
#include "platform/html/Layout.h"
#include "platform/html/Paint.h"
#include "platform/html/Parser.h"
#include "tests/unit/html/FakeHost.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

namespace huebox::html {
namespace {

// Counts calls but draws nothing, so PaintPage runs over every item with no output to compare.
class NullPainter : public Painter {
public:
    void FillRect(const Rect&, Rgb) override { ++calls; }
    void DrawFrame(const Rect&, Rgb) override { ++calls; }
    void DrawImage(const Rect&, ImageId) override { ++calls; }
    void DrawText(const Rect&, int, FontId, Rgb, std::string_view) override { ++calls; }
    int calls = 0;
};

// Joins 0 to 199 random pieces of tags, attribute fragments, quotes and text with nothing between
// them, so attributes and quotes land both inside and outside tags.
std::string TagSoup(std::mt19937& random)
{
    static constexpr std::array<const char*, 32> kPieces{
        "<TABLE", "<TR", "<TD", "</TD>", "</TR>", "</TABLE>", "<CENTER>", "</CENTER>", "<B>", "</B>", "<FONT SIZE=",
        "<A HREF=", "<A NAME=", "</A>", "<IMG SRC=i.gif", "<MAP NAME=m>", "<AREA COORDS=\"1,1,9,9\" HREF=x>", "</MAP>",
        " WIDTH=", " HEIGHT=", " CELLSPACING=", " CELLPADDING=", " BORDER=", " bgcolor=", "\"", "'", ">", "&nbsp;",
        "word ", "&#", "<!--", "9999999"};
    std::string soup;
    const int count = static_cast<int>(random() % 200);
    for (int i = 0; i < count; ++i)
        soup += kPieces[random() % kPieces.size()];
    return soup;
}

TEST(Robustness, TagSoupLaysOutWithinBounds)
{
    // A new seed on each run; the trace prints it so a failing input can be built again.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    testing::FakeHost host;
    host.AddImage("i.gif", 30, 20);
    for (int round = 0; round < 300; ++round) {
        const std::string source = TagSoup(random);
        const Document document = ParseHtml(source);
        // Widths 0 and 1 leave no room once the 4-pixel margins are taken, and 135 and 265 match
        // the sample and palette pages.
        for (const int width : {0, 1, 135, 265}) {
            LayoutParams params;
            params.width = width;
            params.marginWidth = 4;
            params.fontFamily = "Serif";
            params.fontPixels = 12;
            const Page page = LayoutPage(document, params, host);
            ASSERT_GE(page.height, 0) << source;
            for (const TextItem& text : page.texts)
                ASSERT_TRUE(text.rect.width >= 0 && text.rect.y >= 0 && text.rect.Bottom() <= page.height) << source;
            for (const ImageItem& image : page.images)
                ASSERT_TRUE(image.map == kNone || image.map < static_cast<std::int32_t>(page.maps.size())) << source;
            // Hit tests a grid every 9 pixels across and 7 down, reaching past the page's edges;
            // only that each call returns is checked.
            for (int y = 0; y < 60; y += 7)
                for (int x = 0; x < 270; x += 9)
                    (void)HitTest(page, x, y);
            NullPainter painter;
            PaintPage(page, painter, Rect{0, 0, 300, 300});
        }
    }
}

} // namespace
} // namespace huebox::html
