/*
 * Exercises the HTML viewer widget from ViewerFixture through its Qt property names, its key-press
 * hook, resizing, and a hot-spot handler that reloads the viewer it belongs to. Tests that act on
 * a drawn page call SetUpPalette and then Show. The key test also shows the window and gives the
 * viewer focus, so that the simulated clicks reach the viewer.
 */
#include "tests/unit/htmlviewer/ViewerFixture.h"

#include <QMetaProperty>

namespace huebox::testing {
namespace {

class Widget : public ViewerFixture {};

TEST_F(Widget, PropertiesCarryTheNamesAndDefaultsTheDescriptionsUse)
{
    EXPECT_EQ(viewer->property("DefFontSize").toInt(), 12);
    EXPECT_EQ(viewer->property("MarginWidth").toInt(), 10);
    EXPECT_EQ(viewer->property("MarginHeight").toInt(), 10);
    // The colour defaults come from the window's palette rather than fixed values, so they hold
    // under any platform style.
    EXPECT_EQ(viewer->property("DefBackground").value<QColor>(), window->palette().color(QPalette::Window));
    EXPECT_EQ(viewer->property("DefFontColor").value<QColor>(), window->palette().color(QPalette::WindowText));
    EXPECT_EQ(viewer->borderStyle(), THTMLViewer::htFocused);

    const struct {
        const char* name;
        QVariant value;
    } writes[] = {
        {"DefFontName", QString("Verdana")}, {"DefFontSize", 8},     {"DefFontColor", QColor(Qt::darkBlue)},
        {"DefBackground", QColor(Qt::white)}, {"MarginWidth", 4},     {"MarginHeight", 0},
        {"BorderStyle", QString("htNone")},   {"ImageCacheCount", 0},
    };
    // QObject::setProperty returns false for a name that is not a declared property and stores it
    // as a dynamic one instead, so each write is checked and reported by name.
    for (const auto& write : writes)
        EXPECT_TRUE(viewer->setProperty(write.name, write.value)) << write.name;
    EXPECT_EQ(viewer->defFontName(), "Verdana");
    // 8 points × 96 / 72 = 10.67 pixels, which the viewer is expected to round to 11.
    EXPECT_EQ(viewer->DefFontPixels(), 11) << "8 points at 96 dots per inch";
    EXPECT_EQ(viewer->borderStyle(), THTMLViewer::htNone);
    EXPECT_EQ(viewer->marginWidth(), 4);
}

TEST_F(Widget, KeyPressReportsTypedCharactersAndMayConsumeThem)
{
    std::vector<int> seen;
    viewer->OnKeyPress.Set([&](QObject* sender, char& key) {
        EXPECT_EQ(sender, viewer);
        seen.push_back(key);
        // Setting the key to 0 is how a handler consumes it, so Escape never reaches window->keys.
        if (key == 27)
            key = 0;
    });
    Show();
    viewer->setFocus();
    QTest::keyClick(viewer, Qt::Key_Escape);
    QTest::keyClick(viewer, Qt::Key_A);
    // Shift produces no character, so the handler is not called for it, but the key still passes
    // on to the window.
    QTest::keyClick(viewer, Qt::Key_Shift); // no character
    EXPECT_EQ(seen, (std::vector<int>{27, 'a'}));
    EXPECT_EQ(window->keys, (std::vector<int>{Qt::Key_A, Qt::Key_Shift})) << "Escape was consumed";
}

TEST_F(Widget, ResizingLaysThePageOutAgain)
{
    SetUpPalette();
    Show();
    viewer->resize(365, 169);
    // The image's left edge is 4 plus half the room left beside the 194-pixel-wide image: (357 −
    // 194) / 2 = 81 by integer division, so x is 85.
    EXPECT_EQ(viewer->Page().images.at(0).rect.x, 4 + (357 - 194) / 2);
}

TEST_F(Widget, HandlerMayLoadAnotherPageIntoTheViewerItCameFrom)
{
    SetUpPalette();
    Show();
    int loads = 0;
    // The handler replaces the page while the viewer is still handling the mouse move that
    // reported the hot spot.
    viewer->OnHotSpotCovered.Set([&](QObject*, const std::string& target) {
        ++loads;
        Load(html::testing::SamplePageLines(target));
    });
    MoveTo(ImagePoint(7, 7));
    EXPECT_EQ(loads, 1);
    // The new page has no images, which shows that the load took effect inside the handler.
    EXPECT_TRUE(viewer->Page().images.empty());
    MoveTo(ImagePoint(100, 100));
    // A second move and a repaint must not fail on state left over from the replaced page.
    EXPECT_NO_FATAL_FAILURE(viewer->grab());
}

} // namespace
} // namespace huebox::testing
