/*
 * Lays pages out with the real parser and layout, then paints them into RecordingPainter, which
 * writes each draw call as a line of text so that a whole picture compares as a vector of strings.
 * PaintLines builds a new document, page and painter on each call but shares the fixture's host,
 * so fonts and images the host records persist across calls within a test.
 */
#include "platform/html/Layout.h"
#include "platform/html/Paint.h"
#include "platform/html/Parser.h"
#include "tests/unit/html/FakeHost.h"
#include "tests/unit/html/TestPages.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace huebox::html {
namespace {

std::string Hex(Rgb c)
{
    // Six upper-case hex digits without '#' plus the terminator fit in the 8 bytes.
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", c.r, c.g, c.b);
    return text;
}

std::string Box(const Rect& r)
{
    std::ostringstream os;
    os << r.x << "," << r.y << "," << r.width << "x" << r.height;
    return os.str();
}

// Writes each call as a line, so a test reads like the picture it expects.
class RecordingPainter : public Painter {
public:
    std::vector<std::string> calls;
    void FillRect(const Rect& rect, Rgb color) override { calls.push_back("fill " + Box(rect) + " " + Hex(color)); }
    void DrawFrame(const Rect& rect, Rgb color) override { calls.push_back("frame " + Box(rect) + " " + Hex(color)); }
    void DrawImage(const Rect& rect, ImageId image) override
    {
        calls.push_back("image " + Box(rect) + " #" + std::to_string(image));
    }
    // Records the box's x with the baseline instead of its top, together with the font index, so
    // the text's place and font are checked in one line.
    void DrawText(const Rect& box, int baseline, FontId font, Rgb color, std::string_view text) override
    {
        calls.push_back("text " + std::to_string(box.x) + "," + std::to_string(baseline) + " font" + std::to_string(font) +
                        " " + Hex(color) + " '" + std::string(text) + "'");
    }
};

class Paint : public ::testing::Test {
protected:
    std::vector<std::string> PaintLines(const std::vector<std::string>& lines, Rect clip = Rect{0, 0, 10000, 10000})
    {
        const Document document = ParseHtml(testing::JoinLines(lines));
        const Page page = LayoutPage(document, params, host);
        RecordingPainter painter;
        PaintPage(page, painter, clip);
        return painter.calls;
    }

    testing::FakeHost host;
    // params is default-constructed here, so every field that is not set keeps LayoutParams' own
    // default, margins included.
    void SetUp() override
    {
        params.width = 135;
        params.fontFamily = "Times New Roman";
        params.fontPixels = 16;
        params.textColor = Rgb{0, 0, 0x80};
    }
    LayoutParams params;
};

TEST_F(Paint, SampleFillsTheColourCellAndWritesTheCodeInItsColour)
{
    // Fills are expected before texts; the code's baseline 15 is its top 4 plus 11, and font1 is
    // the second font requested, the bold 13-pixel one.
    EXPECT_EQ(PaintLines(testing::SamplePageLines("#FF9966")),
              (std::vector<std::string>{"fill 2,2,40x20 FF9966", "fill 44,2,53x20 FFFFFF",
                                        "text 4,17 font0 000080 '\u00A0'", "text 46,15 font1 FF9966 '#FF9966'"}));
    EXPECT_EQ(host.fonts.at(1), (FontSpec{"Times New Roman", 13, true, false}));
}

TEST_F(Paint, EmptySampleLeavesTheColourCellToTheBackground)
{
    EXPECT_EQ(PaintLines(testing::SamplePageLines("")),
              (std::vector<std::string>{"fill 46,2,42x20 FFFFFF", "text 4,17 font0 000080 '\u00A0'"}));
}

TEST_F(Paint, MissingImageIsAnEmptyFrameOfItsSize)
{
    params.width = 265;
    params.marginWidth = 4;
    params.baseFolder = "/nowhere/";
    // Without the image the painter gets a grey frame of the image's size; after the host has it,
    // the same layout draws image #0 instead.
    EXPECT_EQ(PaintLines(testing::PalettePageLines()), (std::vector<std::string>{"frame 35,0,194x170 808080"}));
    host.AddImage("/nowhere/temp.gif", 194, 170);
    EXPECT_EQ(PaintLines(testing::PalettePageLines()), (std::vector<std::string>{"image 35,0,194x170 #0"}));
}

TEST_F(Paint, OnlyWhatMeetsTheClipIsPainted)
{
    // The clip 44,0 10x10 meets only the right cell's fill and the code's text box; the left fill
    // at x 2..41 and the space at 4..11 lie outside it.
    EXPECT_EQ(PaintLines(testing::SamplePageLines("#FF9966"), Rect{44, 0, 10, 10}),
              (std::vector<std::string>{"fill 44,2,53x20 FFFFFF", "text 46,15 font1 FF9966 '#FF9966'"}));
}

} // namespace
} // namespace huebox::html
