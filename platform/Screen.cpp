/*
 * Reads the primary screen's geometry and logical density through Qt, and judges whether window
 * positions are known from the platform plugin's name unless a test has set the answer.
 */
#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace huebox {

int ScreenWidth() { return QGuiApplication::primaryScreen()->geometry().width(); }
int ScreenHeight() { return QGuiApplication::primaryScreen()->geometry().height(); }
int ScreenPixelsPerInch()
{
    // Rounded to the nearest whole number: a logical density of 95.6 gives 96.
    return static_cast<int>(std::lround(QGuiApplication::primaryScreen()->logicalDotsPerInch()));
}

namespace {
// Empty until a test sets it; while it holds a value, that value wins over the platform check.
std::optional<bool> positionsKnownReplacement;
}

bool WindowPositionsKnown()
{
    if (positionsKnownReplacement)
        return *positionsKnownReplacement;
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void SetWindowPositionsKnown(std::optional<bool> known) { positionsKnownReplacement = known; }

} // namespace huebox
