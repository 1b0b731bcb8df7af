// The yardstick for a hover change: a minimal Qt Widgets window of Huebox's size with a menu bar and
// a grid of small labels of Huebox's palette cells' size and pitch, over which the pointer moves the
// same way. The labels do nothing on their own: what a motion costs here is Qt's own share (the
// event, enter and leave between the labels).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal Labels"));
    window.menuBar()->addAction(QStringLiteral("&Close"), &window, &QWidget::close);
    window.menuBar()->addAction(QStringLiteral("&About"));
    auto* grid = new QWidget;
    for (int k = 0; k < 216; ++k) {
        auto* label = new QLabel(QStringLiteral("."), grid);
        label->setGeometry(2 + 12 * (k % 16), 2 + 12 * (k / 16), 11, 11);
    }
    window.setCentralWidget(grid);
    window.resize(273, 385);
    window.show();
    return app.exec();
}
