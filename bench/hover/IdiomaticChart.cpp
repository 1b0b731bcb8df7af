// The yardstick: the colour chart as a competent Qt developer would write it, without Huebox's
// machinery. One widget paints the 216 web-safe cells at Huebox's size and pitch; the pointer over a
// cell shows its colour in a swatch (the colour, and the code in that colour on white, as Huebox's
// sample) and its code in a QLabel; a change repaints the changed rectangles only (update() of the
// swatch, QLabel::setText). It names the four font families Huebox's window names, each drawn by
// the first paint, and blanks the sample when the pointer leaves the chart.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace {

constexpr int kPitch = 12;
constexpr int kCell = 11;
constexpr int kColumns = 16;
constexpr int kCells = 216;

QColor CellColor(int k)
{
    static constexpr int kSteps[] = {0xFF, 0xCC, 0x99, 0x66, 0x33, 0x00};
    return QColor(kSteps[k / 36], kSteps[(k / 6) % 6], kSteps[k % 6]);
}

// The colour, and its code in that colour on white; nothing while no cell is under the pointer.
class Swatch : public QWidget {
public:
    explicit Swatch(QWidget* parent) : QWidget(parent)
    {
        codeFont_ = QFont(QStringLiteral("Verdana"));
        codeFont_.setPixelSize(13);
        codeFont_.setBold(true);
    }
    void SetColor(const QColor& color)
    {
        color_ = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        if (!color_.isValid())
            return;
        painter.fillRect(QRect(2, 2, 40, height() - 4), color_);
        painter.fillRect(QRect(46, 2, width() - 48, height() - 4), Qt::white);
        painter.setFont(codeFont_);
        painter.setPen(color_);
        painter.drawText(QRect(48, 2, width() - 50, height() - 4), Qt::AlignLeft | Qt::AlignVCenter,
                         color_.name(QColor::HexRgb).toUpper());
    }

private:
    QFont codeFont_;
    QColor color_;
};

class Chart : public QWidget {
public:
    Chart(Swatch* swatch, QLabel* code, QWidget* parent) : QWidget(parent), swatch_(swatch), code_(code)
    {
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(2 + kPitch * kColumns, 2 + kPitch * ((kCells + kColumns - 1) / kColumns));
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), Qt::black);
        for (int k = 0; k < kCells; ++k) {
            const QRect cell(2 + kPitch * (k % kColumns), 2 + kPitch * (k / kColumns), kCell, kCell);
            if (cell.intersects(event->rect()))
                painter.fillRect(cell, CellColor(k));
        }
    }
    void mouseMoveEvent(QMouseEvent* event) override { Hover(CellAt(event->position().toPoint())); }
    void leaveEvent(QEvent*) override { Hover(-1); }

private:
    static int CellAt(const QPoint& p)
    {
        const int column = (p.x() - 2) / kPitch, row = (p.y() - 2) / kPitch;
        if (p.x() < 2 || p.y() < 2 || column >= kColumns || (p.x() - 2) % kPitch >= kCell || (p.y() - 2) % kPitch >= kCell)
            return -1;
        const int k = row * kColumns + column;
        return k < kCells ? k : -1;
    }
    void Hover(int k)
    {
        if (k == hovered_)
            return;
        hovered_ = k;
        const QColor color = k < 0 ? QColor() : CellColor(k);
        swatch_->SetColor(color);
        code_->setText(k < 0 ? QString() : color.name(QColor::HexRgb).toUpper());
    }

    Swatch* swatch_;
    QLabel* code_;
    int hovered_ = -1;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setFont(QFont(QStringLiteral("Arial"), 8));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Idiomatic Chart"));
    window.menuBar()->addAction(QStringLiteral("&Close"), &window, &QWidget::close);
    window.menuBar()->addAction(QStringLiteral("&About"));
    auto* central = new QWidget;
    auto* swatch = new Swatch(central);
    auto* code = new QLabel(central);
    auto* chart = new Chart(swatch, code, central);
    chart->move(0, 0);
    swatch->setGeometry(0, chart->height() + 4, 135, 26);
    code->setGeometry(140, chart->height() + 8, 120, 18);
    QFont codeFont(QStringLiteral("Arial"));
    codeFont.setPixelSize(15);
    codeFont.setBold(true);
    code->setFont(codeFont);
    auto* title = new QLabel(QStringLiteral("Web-safe colours"), central);
    title->setFont(QFont(QStringLiteral("Times New Roman"), 12));
    title->setGeometry(4, chart->height() + 36, 260, 22);
    // The swatch's font, shown from the start as Huebox's window shows each of its fonts.
    auto* hint = new QLabel(QStringLiteral("Click a colour to copy its code"), central);
    QFont hintFont(QStringLiteral("Verdana"));
    hintFont.setPixelSize(13);
    hintFont.setBold(true);
    hint->setFont(hintFont);
    hint->setGeometry(4, chart->height() + 82, 260, 18);
    auto* recent = new QLabel(QStringLiteral("#FF9966 #000000 #CCFFFF"), central);
    recent->setFont(QFont(QStringLiteral("Courier New"), 8));
    recent->setGeometry(4, chart->height() + 62, 260, 16);
    window.setCentralWidget(central);
    window.resize(273, 385);
    window.show();
    return app.exec();
}
