// The yardstick for Huebox's start-up: the least a Qt Widgets program can do to show a window of
// Huebox's size with a menu bar of two commands.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal Window"));
    window.menuBar()->addAction(QStringLiteral("&Close"), &window, &QWidget::close);
    window.menuBar()->addAction(QStringLiteral("&About"));
    window.resize(273, 385);
    window.show();
    return app.exec();
}
