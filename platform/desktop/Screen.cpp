#include "platform/desktop/Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace huebox {

int ScreenWidth() { return QGuiApplication::primaryScreen()->geometry().width(); }
int ScreenHeight() { return QGuiApplication::primaryScreen()->geometry().height(); }
int ScreenPixelsPerInch()
{
    return static_cast<int>(std::lround(QGuiApplication::primaryScreen()->logicalDotsPerInch()));
}

} // namespace huebox
