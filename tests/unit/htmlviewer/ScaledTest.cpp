// The palette at the scale the screen asks for: the suite runs this program at 1, 1.25, 1.5, 1.75
// and 2 (QT_SCALE_FACTOR), and the checks hold for whatever scale it runs at. Pixels here are the
// screen's (device) pixels, as a screenshot holds them and as the pointer reports them.

#include "tests/unit/htmlviewer/ViewerFixture.h"

#include <QMouseEvent>
#include <QPalette>

#include <cmath>
#include <cstdio>

namespace huebox::testing {
namespace {

QString CodeOf(QRgb colour) { return QString::asprintf("#%02X%02X%02X", qRed(colour), qGreen(colour), qBlue(colour)); }

class Scaled : public ViewerFixture {
protected:
    void SetUp() override
    {
        ViewerFixture::SetUp();
        // The main window's place for the chart: below the heading and the sample strip.
        SetUpPalette();
        viewer->move(3, 97);
        viewer->setBorderStyle(THTMLViewer::htSingle);
        Show();
        scale = window->devicePixelRatio();
        shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        origin = viewer->mapTo(window.get(), QPoint(0, 0));
    }

    // The first device pixel that Qt fills for a logical edge of the viewer (x or y): the first whose
    // centre lies past it (the edge from the pixel before it); so a span [from, to) of the viewer is
    // First(from) up to First(to).
    int First(int from, int originCoordinate) const
    {
        return static_cast<int>(std::floor((from + originCoordinate) * scale - 0.5 + 1e-9)) + 1;
    }

    // Where the pointer at that device pixel goes: the hot spot the viewer then covers.
    std::string PickAt(int x, int y)
    {
        const QPointF local(x / scale - origin.x(), y / scale - origin.y());
        QMouseEvent move(QEvent::MouseMove, local, viewer->mapToGlobal(local), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewer, &move);
        return viewer->HotSpot();
    }

    qreal scale = 1;
    QImage shot;
    QPoint origin;
};

// Each device pixel of the grid picks the cell whose colour it shows; a black one (the lines between
// the cells, the black cell) picks nothing or the black cell, and one that picks nothing is black.
TEST_F(Scaled, EveryDevicePixelPicksTheCellItShows)
{
    // The grid: the picture without its grey and white top row and grey left column.
    const QRect grid(ImagePoint(1, 1), QSize(193, 169));
    const QRect inside = grid & viewer->rect().adjusted(1, 1, -1, -1); // within the border
    int checked = 0;
    std::vector<std::string> wrong;
    for (int y = First(inside.top(), origin.y()); y < First(inside.bottom() + 1, origin.y()); ++y) {
        for (int x = First(inside.left(), origin.x()); x < First(inside.right() + 1, origin.x()); ++x) {
            const QRgb shown = shot.pixel(x, y);
            const std::string picked = PickAt(x, y);
            const bool black = (shown & 0xFFFFFF) == 0;
            const bool right = picked.empty() ? black : picked == CodeOf(shown).toStdString();
            ++checked;
            if (!right && wrong.size() < 8)
                wrong.push_back(std::to_string(x) + "," + std::to_string(y) + " shows " + CodeOf(shown).toStdString() +
                                ", picks '" + picked + "'");
        }
    }
    EXPECT_GT(checked, 190 * 160 * scale * scale * 0.9) << "scale " << scale;
    EXPECT_TRUE(wrong.empty()) << "scale " << scale << ": " << ::testing::PrintToString(wrong);
}

// The chart is taller than the viewer (170 pixels in 169): its last row ends at the viewer's border,
// which is drawn whole, and nothing of the chart shows past it.
TEST_F(Scaled, TheChartEndsAtTheViewersBorder)
{
    const QRgb border = viewer->palette().color(QPalette::Highlight).rgb();
    const QRgb outside = window->palette().color(QPalette::Window).rgb();
    const int left = First(ImagePoint(0, 0).x(), origin.x());
    const int right = First(ImagePoint(194, 0).x(), origin.x());
    const int borderTop = First(viewer->height() - 1, origin.y());
    const int below = First(viewer->height(), origin.y());
    std::vector<std::string> wrong;
    for (int x = left; x < right; ++x) {
        for (int y = borderTop; y < below; ++y)
            if (shot.pixel(x, y) != border && wrong.size() < 8)
                wrong.push_back(std::to_string(x) + "," + std::to_string(y) + " (border) is " + CodeOf(shot.pixel(x, y)).toStdString());
        for (int y = below; y < below + 3; ++y)
            if (shot.pixel(x, y) != outside && wrong.size() < 8)
                wrong.push_back(std::to_string(x) + "," + std::to_string(y) + " (below) is " + CodeOf(shot.pixel(x, y)).toStdString());
    }
    EXPECT_GT(below, borderTop) << "scale " << scale;
    EXPECT_TRUE(wrong.empty()) << "scale " << scale << ": " << ::testing::PrintToString(wrong);
}

} // namespace
} // namespace huebox::testing
