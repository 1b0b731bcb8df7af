// A page loaded into a shown viewer repaints only what changed; every pixel that a complete
// rendering shows changed lies in what was repainted, so the window shows what it would after a
// complete repaint.
#include "tests/support/RepaintCheck.h"
#include "tests/unit/htmlviewer/ViewerFixture.h"

#include <QScreen>
#include <memory>

namespace huebox::testing {
namespace {

class Repaint : public ViewerFixture {
protected:
    // Checks the window whole, watching the viewer; Watch() adds more widgets.
    test::TRepaintCheck& Check()
    {
        if (!check) {
            check = std::make_unique<test::TRepaintCheck>(window.get());
            check->Watch(viewer);
        }
        return *check;
    }

    std::unique_ptr<test::TRepaintCheck> check;
};

TEST_F(Repaint, EachNewSampleShowsWhatACompleteRepaintShows)
{
    SetUpSample("#FFFFFF");
    Show();
    // Neighbours in a row and a column, codes of other widths, no code, the same code again, one
    // that is no colour.
    const char* codes[] = {"#FF9966", "#FF9933", "#FF6633", "#000000", "#FFFFFF", "",        "#CC0000",
                           "#CC0000", "#ff00FF", "red",     "#0",      "#99CCFF", "#FF9933", "#000000"};
    for (const char* code : codes) {
        SCOPED_TRACE(code);
        const int differing = Check().ExpectRepaintCoversTheChange([&] { Load(html::testing::SamplePageLines(code)); });
        if (std::string(code) == "#99CCFF") {
            EXPECT_GT(differing, 0);
        }
    }
}

// The page of a colour shown before comes back as it was laid out; once the viewer's margins change,
// it is laid out afresh, the page shown then included.
TEST_F(Repaint, ASampleShownBeforeIsThePageAFreshViewerLaysOut)
{
    SetUpSample("#FFFFFF");
    Show();
    auto expectFreshPage = [this](const std::string& code) {
        SCOPED_TRACE(code + " with margin " + std::to_string(viewer->marginWidth()));
        THTMLViewer fresh(window.get());
        fresh.setGeometry(viewer->geometry());
        fresh.setMarginWidth(viewer->marginWidth());
        fresh.setMarginHeight(viewer->marginHeight());
        fresh.setDefFontName("Times New Roman");
        TStringList lines;
        for (const std::string& line : html::testing::SamplePageLines(code))
            lines.Add(line);
        fresh.LoadStrings(lines);
        const html::Page& want = fresh.Page();
        const html::Page& got = viewer->Page();
        ASSERT_EQ(got.fills.size(), want.fills.size());
        ASSERT_EQ(got.texts.size(), want.texts.size());
        for (std::size_t i = 0; i < want.fills.size(); ++i) {
            EXPECT_TRUE(got.fills[i].rect == want.fills[i].rect) << "fill " << i;
            EXPECT_TRUE(got.fills[i].color == want.fills[i].color) << "fill " << i;
        }
        for (std::size_t i = 0; i < want.texts.size(); ++i) {
            EXPECT_TRUE(got.texts[i].rect == want.texts[i].rect) << "text " << i;
            EXPECT_EQ(got.texts[i].text, want.texts[i].text);
            EXPECT_TRUE(got.texts[i].color == want.texts[i].color) << "text " << i;
        }
    };
    for (const char* code : {"#FF9966", "#000000", "#FF9966", "#000000", "#FF9966"}) {
        Load(html::testing::SamplePageLines(code));
        expectFreshPage(code);
    }
    // The last page came back from before; laid out afresh, it is still that colour's page.
    viewer->setMarginWidth(6);
    expectFreshPage("#FF9966");
    for (const char* code : {"#FF9966", "#000000"}) {
        Load(html::testing::SamplePageLines(code));
        expectFreshPage(code);
    }
}

// Samples come round again as the pointer goes back and forth, and their words are then copied from
// the pixels they gave before: the window shows what a viewer that had the page from the start draws.
TEST_F(Repaint, SamplesShownAgainLookAsFreshlyDrawnOnes)
{
    SetUpSample("#FFFFFF");
    Show();
    const char* codes[] = {"#FF9966", "#FF9933", "#000000", "#FF9966", "#FF9933", "#000000",
                           "#CC0000", "#FF9933", "#CC0000", "#FFFFFF", "#ff9966", "#FF9966"};
    for (const char* code : codes) {
        SCOPED_TRACE(code);
        Load(html::testing::SamplePageLines(code));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const QImage shown = window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        THTMLViewer fresh;
        fresh.resize(viewer->size());
        fresh.setMarginWidth(0);
        fresh.setMarginHeight(0);
        fresh.setDefFontName("Times New Roman");
        TStringList lines;
        for (const std::string& line : html::testing::SamplePageLines(code))
            lines.Add(line);
        fresh.LoadStrings(lines);
        EXPECT_EQ(shown.copy(viewer->geometry()), fresh.grab().toImage().convertToFormat(QImage::Format_RGB32));
    }
}

TEST_F(Repaint, ThePaletteLoadedAgainOrWithAnotherPictureShowsWhatACompleteRepaintShows)
{
    SetUpPalette();
    Show();
    Check().ExpectRepaintCoversTheChange([&] { Load(html::testing::PalettePageLines()); });
    // The picture's file changes under the same page: it is read again and shown.
    QImage other = PaletteImage();
    other.fill(Qt::red);
    ASSERT_TRUE(other.save(folder.filePath("temp.gif"), "PNG"));
    EXPECT_GT(Check().ExpectRepaintCoversTheChange([&] { Load(html::testing::PalettePageLines()); }), 0);
}

TEST_F(Repaint, HoverEventsComeInTheSameOrderWhileTheSampleIsReloadedFromTheHandler)
{
    SetUpPalette();
    // A second viewer shows the sample of whatever the pointer covers, as the main window does.
    auto* sample = new THTMLViewer(window.get());
    sample->setGeometry(300, 0, 135, 26);
    sample->setMarginWidth(0);
    sample->setMarginHeight(0);
    viewer->OnHotSpotCovered.Set([this, sample](QObject*, const std::string& target) {
        events.push_back("covered " + target);
        TStringList lines;
        for (const std::string& line : html::testing::SamplePageLines(target))
            lines.Add(line);
        sample->LoadStrings(lines);
    });
    Show();
    Check().Watch(sample);
    const int differing = Check().ExpectRepaintCoversTheChange([&] {
            MoveTo(ImagePoint(2 + 5, 2 + 5));
            MoveTo(ImagePoint(2 + 7, 2 + 5));
            MoveTo(ImagePoint(2 + 12 + 5, 2 + 5));
            MoveTo(ImagePoint(2 + 12 + 5, 2 + 12 + 5));
            MoveTo(ImagePoint(2 + 5, 2 + 5));
            MoveElsewhere();
        });
    EXPECT_GT(differing, 0);
    EXPECT_EQ(events, (Events{"covered #FFFFFF", "covered #FFFFCC", "covered #FF9900", "covered #FFFFFF", "covered "}));
}

} // namespace
} // namespace huebox::testing
