#pragma once
// Access to the files the build drew into generated/, and the little parsing the tests share.

#include "tools/palette/PaletteRules.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace huebox::palette {
// Failure messages show colours as "#RRGGBB" and rectangles as COORDS.
void PrintTo(const Rgb& colour, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
}  // namespace huebox::palette

namespace huebox::palette::test {

QString generatedPath(const char* name);

// The whole file; fails the calling test (and returns empty) if it cannot be read.
QByteArray readGenerated(const char* name);

// The file split at LF; an LF that ends the file does not open another line.
std::vector<std::string> splitLines(const QByteArray& bytes);

// Decodes a generated picture with Qt's own readers and converts it to ARGB32.
// Returns a null image after recording a test failure naming the reason.
QImage decodeGenerated(const char* name, const char* format);

Rgb rgbOf(QRgb pixel);

// One parsed AREA line of the palette page.
struct Area {
    Rect rect;
    std::string href;
};
std::optional<Area> parseAreaLine(const std::string& line);

}  // namespace huebox::palette::test
