// What a user does a hundred times a day: every hover change loads a new sample page and paints it.
// Each case runs beside QTextDocument given the same page, so the figure that matters is the ratio.
//
//   bench_html [--benchmark_filter=...]
#include "platform/core/StringList.h"
#include "platform/html/HitTest.h"
#include "platform/viewer/HTMLViewer.h"
#include "tests/unit/html/TestPages.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using huebox::THTMLViewer;
using huebox::TStringList;
namespace pages = huebox::html::testing;

// Copies the lines one Add at a time into the TStringList form that LoadStrings takes.
TStringList ToList(const std::vector<std::string>& lines)
{
    TStringList list;
    for (const std::string& line : lines)
        list.Add(line);
    return list;
}

// The 216 sample pages, one per colour, as a hover across the palette produces them.
const std::vector<TStringList>& SampleLists()
{
    // Built on the first call and kept for the rest of the run, so page generation stays outside
    // the timed loops. Entry k is the page for palette code k.
    static const std::vector<TStringList> lists = [] {
        std::vector<TStringList> all;
        for (int k = 0; k < 216; ++k)
            all.push_back(ToList(pages::SamplePageLines(pages::PaletteCode(k))));
        return all;
    }();
    return lists;
}

const std::vector<QString>& SampleHtml()
{
    // Holds the same 216 pages as SampleLists, each joined into one string for setHtml, so both
    // engines load identical markup.
    static const std::vector<QString> texts = [] {
        std::vector<QString> all;
        for (int k = 0; k < 216; ++k)
            all.push_back(QString::fromStdString(pages::JoinLines(pages::SamplePageLines(pages::PaletteCode(k)))));
        return all;
    }();
    return texts;
}

// A folder holding a 194 x 170 palette picture as "temp.gif".
const QString& PaletteFolder()
{
    // Static, so the folder and its picture outlive every benchmark; QTemporaryDir removes the
    // folder at program exit.
    static QTemporaryDir folder;
    static const bool written = [] {
        QImage image(194, 170, QImage::Format_RGB32);
        image.fill(Qt::black);
        for (int k = 0; k < 216; ++k) {
            const pages::AreaRect r = pages::PaletteArea(k);
            // Marks one pixel per palette area, at its top-left corner, with a colour derived from
            // k, so the picture is not one flat colour.
            image.setPixel(r.x1, r.y1, qRgb(k, 255 - k, k / 2));
        }
        // The result only serves to run the drawing and saving once, on the first call.
        return image.save(folder.filePath("temp.gif"), "PNG");
    }();
    (void)written;
    // Ends with "/" so that a relative file name appended to it lands inside the folder.
    static const QString path = folder.path() + "/";
    return path;
}

std::unique_ptr<THTMLViewer> SampleViewer()
{
    auto viewer = std::make_unique<THTMLViewer>();
    // Matches the 135 x 26 sample area with no margins, so the layout width agrees with the
    // QTextDocument cases.
    viewer->setGeometry(0, 0, 135, 26);
    viewer->setMarginWidth(0);
    viewer->setMarginHeight(0);
    viewer->setDefFontName("Times New Roman");
    return viewer;
}

std::unique_ptr<THTMLViewer> PaletteViewer()
{
    auto viewer = std::make_unique<THTMLViewer>();
    // 265 x 169 with a 4-pixel side margin. SetBaseFolder lets the page's picture be found in
    // PaletteFolder.
    viewer->setGeometry(0, 0, 265, 169);
    viewer->setMarginWidth(4);
    viewer->setMarginHeight(0);
    viewer->setDefFontName("Verdana");
    viewer->setDefFontSize(8);
    viewer->SetBaseFolder(PaletteFolder().toStdString());
    return viewer;
}

// Gives QTextDocument a pixel-sized font, no margin and a fixed text width, so it lays out at the
// viewer's content width. That is 135 for the sample, 257 for the palette (265 less two 4-pixel
// margins) and 170 for the recent row.
std::unique_ptr<QTextDocument> Document(const QString& family, int pixels, int width)
{
    auto document = std::make_unique<QTextDocument>();
    QFont font(family);
    font.setPixelSize(pixels);
    document->setDefaultFont(font);
    document->setDocumentMargin(0);
    document->setTextWidth(width);
    return document;
}

// ---- loading the sample page ---------------------------------------------------------------

void BM_Sample_Load_THTMLViewer(benchmark::State& state)
{
    const auto viewer = SampleViewer();
    const auto& lists = SampleLists();
    std::size_t i = 0;
    for (auto _ : state) {
        // i cycles through the 216 pages, so each iteration loads a page different from the last,
        // as a hover does.
        viewer->LoadStrings(lists[i++ % lists.size()]);
        // Reading the parsed page keeps the load from being optimised away.
        benchmark::DoNotOptimize(viewer->Page().texts.data());
    }
}
BENCHMARK(BM_Sample_Load_THTMLViewer);

void BM_Sample_Load_QTextDocument(benchmark::State& state)
{
    const auto document = Document("Times New Roman", 16, 135);
    const auto& texts = SampleHtml();
    std::size_t i = 0;
    for (auto _ : state) {
        document->setHtml(texts[i++ % texts.size()]);
        // documentSize depends on the finished layout, so the timed work includes laying out the
        // page.
        benchmark::DoNotOptimize(document->documentLayout()->documentSize());
    }
}
BENCHMARK(BM_Sample_Load_QTextDocument);

// ---- loading the palette page --------------------------------------------------------------

void BM_Palette_Load_THTMLViewer(benchmark::State& state)
{
    const auto viewer = PaletteViewer();
    // Converted once outside the loop, so only the load itself is timed.
    const TStringList list = ToList(pages::PalettePageLines());
    for (auto _ : state) {
        viewer->LoadStrings(list);
        benchmark::DoNotOptimize(viewer->Page().maps.data());
    }
}
BENCHMARK(BM_Palette_Load_THTMLViewer);

void BM_Palette_Load_QTextDocument(benchmark::State& state)
{
    const auto document = Document("Verdana", 11, 257);
    // Points the base URL at the folder, so the page's relative picture name resolves as it does
    // through SetBaseFolder.
    document->setBaseUrl(QUrl::fromLocalFile(PaletteFolder()));
    const QString html = QString::fromStdString(pages::JoinLines(pages::PalettePageLines()));
    for (auto _ : state) {
        document->setHtml(html);
        benchmark::DoNotOptimize(document->documentLayout()->documentSize());
    }
}
BENCHMARK(BM_Palette_Load_QTextDocument);

// ---- hit tests ----------------------------------------------------------------------------
// QTextDocument knows no image maps; its nearest service is the link under a point, so both are
// asked about the links of the recent row, and ours also about the palette's map.

std::unique_ptr<THTMLViewer> RecentViewer()
{
    auto viewer = std::make_unique<THTMLViewer>();
    viewer->setGeometry(0, 0, 170, 14);
    viewer->setMarginWidth(0);
    viewer->setMarginHeight(0);
    viewer->setDefFontName("Courier New");
    // Loaded once here; the hit-test benchmarks only query the laid-out page.
    viewer->LoadStrings(ToList(pages::RecentRowLines(pages::DefaultRecentCodes())));
    return viewer;
}

void BM_HitTest_RecentRow_THTMLViewer(benchmark::State& state)
{
    const auto viewer = RecentViewer();
    int x = 0;
    for (auto _ : state) {
        // x walks the row in steps of 7 modulo 170 (0, 7, ..., 168, then 5), so later passes probe
        // new offsets along y = 8.
        benchmark::DoNotOptimize(huebox::html::HitTest(viewer->Page(), x, 8).target.data());
        x = (x + 7) % 170;
    }
}
BENCHMARK(BM_HitTest_RecentRow_THTMLViewer);

void BM_HitTest_RecentRow_QTextDocument(benchmark::State& state)
{
    const auto document = Document("Courier New", 16, 170);
    document->setHtml(QString::fromStdString(pages::JoinLines(pages::RecentRowLines(pages::DefaultRecentCodes()))));
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    int x = 0;
    for (auto _ : state) {
        // anchorAt returns the href under the point, or an empty string where there is none.
        benchmark::DoNotOptimize(layout->anchorAt(QPointF(x, 8)));
        x = (x + 7) % 170;
    }
}
BENCHMARK(BM_HitTest_RecentRow_QTextDocument);

void BM_HitTest_Palette_THTMLViewer(benchmark::State& state)
{
    const auto viewer = PaletteViewer();
    viewer->LoadStrings(ToList(pages::PalettePageLines()));
    int step = 0;
    for (auto _ : state) {
        // Spread over the whole image, the last rows (the longest search) included.
        const int x = 35 + (step * 37) % 194;
        // x stays in 35..228 and y in 0..169. Step 5 gives x = 35 + 185 = 220 and y = 265 % 170 =
        // 95.
        const int y = (step * 53) % 170;
        benchmark::DoNotOptimize(huebox::html::HitTest(viewer->Page(), x, y).target.data());
        ++step;
    }
}
BENCHMARK(BM_HitTest_Palette_THTMLViewer);

// ---- a whole hover change: a new sample page loaded and painted ----------------------------

void BM_HoverChange_THTMLViewer(benchmark::State& state)
{
    const auto viewer = SampleViewer();
    const auto& lists = SampleLists();
    // One image of the sample's size is reused across iterations.
    QImage image(135, 26, QImage::Format_ARGB32_Premultiplied);
    std::size_t i = 0;
    for (auto _ : state) {
        viewer->LoadStrings(lists[i++ % lists.size()]);
        // render paints the widget with QWidget::render's default flags, which include its
        // background.
        viewer->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_HoverChange_THTMLViewer);

void BM_HoverChange_QTextDocument(benchmark::State& state)
{
    const auto document = Document("Times New Roman", 16, 135);
    const auto& texts = SampleHtml();
    QImage image(135, 26, QImage::Format_ARGB32_Premultiplied);
    std::size_t i = 0;
    for (auto _ : state) {
        document->setHtml(texts[i++ % texts.size()]);
        // Cleared on every pass so each page is drawn on a fresh background, as the viewer's
        // render gives it one.
        image.fill(Qt::lightGray);
        QPainter painter(&image);
        document->drawContents(&painter, QRectF(0, 0, 135, 26));
        // Painting must end before the image's bits are read.
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_HoverChange_QTextDocument);

} // namespace

int main(int argc, char** argv)
{
    // Defaults to the offscreen platform so the benchmarks run without a display, and leaves an
    // explicit choice untouched.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application must exist before any widget is created, including the viewers made in the
    // benchmarks.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
