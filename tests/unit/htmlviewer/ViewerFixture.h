#pragma once
// A window with a THTMLViewer and a widget beside it to move the pointer to; the viewer's events
// are written down as lines ("covered #FF9966", "click #FF9966").

#include "platform/core/StringList.h"
#include "platform/viewer/HTMLViewer.h"
#include "tests/unit/html/TestPages.h"

#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace huebox::testing {

// Keys that the viewer lets pass reach its parent.
class KeyRecordingWindow : public QWidget {
public:
    std::vector<int> keys;

protected:
    void keyPressEvent(QKeyEvent* event) override { keys.push_back(event->key()); }
};

inline QRgb PaletteImagePixel(int x, int y)
{
    if (y == 0) {
        const bool white = x <= 57 || (x >= 59 && x <= 61) || x == 65;
        return white ? qRgb(255, 255, 255) : qRgb(0xCC, 0xCC, 0xCC);
    }
    if (x == 0)
        return qRgb(0xCC, 0xCC, 0xCC);
    if ((x - 2) % 12 > 10 || (y - 2) % 12 > 10 || x < 2 || y < 2)
        return qRgb(0, 0, 0);
    const int k = ((y - 2) / 12) * 16 + (x - 2) / 12;
    if (k > 215)
        return qRgb(0, 0, 0);
    static constexpr int kSteps[] = {0xFF, 0xCC, 0x99, 0x66, 0x33, 0x00};
    return qRgb(kSteps[k / 36], kSteps[(k / 6) % 6], kSteps[k % 6]);
}

// The palette picture drawn by its rules (stored as PNG: only its pixels matter to the viewer).
inline QImage PaletteImage()
{
    QImage image(194, 170, QImage::Format_RGB32);
    for (int y = 0; y < 170; ++y)
        for (int x = 0; x < 194; ++x)
            image.setPixel(x, y, PaletteImagePixel(x, y));
    return image;
}

class ViewerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        window = std::make_unique<KeyRecordingWindow>();
        window->resize(420, 320);
        viewer = new THTMLViewer(window.get());
        elsewhere = new QWidget(window.get());
        elsewhere->setGeometry(300, 250, 100, 50);
        viewer->OnHotSpotCovered.Set([this](QObject* sender, const std::string& target) {
            EXPECT_EQ(sender, viewer);
            events.push_back("covered " + target);
        });
        viewer->OnHotSpotClick.Set([this](QObject* sender, const std::string& target, bool& handled) {
            EXPECT_EQ(sender, viewer);
            events.push_back("click " + target + (handled ? " (came in handled)" : ""));
            handled = handleClicks;
        });
    }

    void Show()
    {
        // The focus stays beside the viewer, so its focus border does not show in the pixels.
        elsewhere->setFocusPolicy(Qt::StrongFocus);
        elsewhere->setFocus();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        MoveElsewhere();
        events.clear();
    }

    void Load(const std::vector<std::string>& lines)
    {
        TStringList list;
        for (const std::string& line : lines)
            list.Add(line);
        viewer->LoadStrings(list);
    }

    // The palette viewer of the main window: 265 x 169, margins 4 and 0, over the palette page.
    void SetUpPalette(bool withImage = true)
    {
        viewer->setGeometry(0, 0, 265, 169);
        viewer->setMarginWidth(4);
        viewer->setMarginHeight(0);
        viewer->setDefFontName("Verdana");
        viewer->setDefFontSize(8);
        viewer->setDefBackground(Qt::white);
        viewer->SetBaseFolder(folder.path().toStdString() + "/");
        if (withImage) {
            ASSERT_TRUE(PaletteImage().save(folder.filePath("temp.gif"), "PNG"));
        }
        Load(html::testing::PalettePageLines());
    }

    // The sample viewer: 135 x 26 without margins.
    void SetUpSample(const std::string& code)
    {
        viewer->setGeometry(2, 2, 135, 26);
        viewer->setMarginWidth(0);
        viewer->setMarginHeight(0);
        viewer->setDefFontName("Times New Roman");
        Load(html::testing::SamplePageLines(code));
    }

    static QPoint ImagePoint(int x, int y) { return QPoint(35 + x, y); }
    void MoveTo(const QPoint& point) { QTest::mouseMove(viewer, point); }
    void MoveElsewhere() { QTest::mouseMove(elsewhere, QPoint(50, 25)); }
    QImage Grab() { return viewer->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    QTemporaryDir folder;
    std::unique_ptr<KeyRecordingWindow> window;
    THTMLViewer* viewer = nullptr;
    QWidget* elsewhere = nullptr;
    std::vector<std::string> events;
    bool handleClicks = false;
};

using Events = std::vector<std::string>;

} // namespace huebox::testing
