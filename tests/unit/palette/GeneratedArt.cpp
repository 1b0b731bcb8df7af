/*
 * Helpers shared by the palette tests. They locate, read and decode files in the directory named
 * by HUEBOX_GENERATED_DIR, split text into lines and parse one AREA line of the palette page. Read
 * and decode problems are recorded with ADD_FAILURE and come back as empty or null results, so
 * callers must check the result before using it. parseAreaLine drives a LineReader, where each
 * successful call consumes its matched prefix and leaves the rest for the next call.
 */
#include "GeneratedArt.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>

#include <gtest/gtest.h>

#include <string_view>

namespace huebox::palette::test {

QString generatedPath(const char* name) {
    // The name is appended after a '/' with no normalising, so it should be a plain file name
    // relative to that directory.
    return QString::fromUtf8(HUEBOX_GENERATED_DIR) + "/" + QString::fromUtf8(name);
}

QByteArray readGenerated(const char* name) {
    QFile file(generatedPath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << file.fileName().toStdString() << ": " << file.errorString().toStdString();
        return {};
    }
    return file.readAll();
}

// Empty lines in the middle are kept, so "a\n\nb" gives {"a", "", "b"}, while "a\n" gives just
// {"a"}.
std::vector<std::string> splitLines(const QByteArray& bytes) {
    std::vector<std::string> lines;
    std::string current;
    for (char c : bytes) {
        if (c == '\n') {
            lines.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    // Only a nonempty tail after the last LF becomes a line, so a final LF does not add an empty
    // line.
    if (!current.empty())
        lines.push_back(current);
    return lines;
}

QImage decodeGenerated(const char* name, const char* format) {
    // This check comes first so that a missing image plugin is reported as such, rather than as an
    // unreadable file.
    if (!QImageReader::supportedImageFormats().contains(format)) {
        ADD_FAILURE() << "Qt has no reader for " << format << " here; for GIF that is the imageformats plugin "
                      << "libqgif.so of Qt 6 base (plugin path: "
                      << QCoreApplication::libraryPaths().join(":").toStdString() << ")";
        return {};
    }
    QImageReader reader(generatedPath(name), format);
    QImage image = reader.read();
    if (image.isNull()) {
        ADD_FAILURE() << "Qt could not decode " << reader.fileName().toStdString() << ": "
                      << reader.errorString().toStdString();
        return {};
    }
    // Converting to ARGB32 gives every caller the same pixel layout, whatever the decoder
    // produced.
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Alpha is dropped, so callers that care about transparency must check qAlpha themselves.
Rgb rgbOf(QRgb pixel) {
    return Rgb{static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
               static_cast<std::uint8_t>(qBlue(pixel))};
}

namespace {

// Reads what the page writes and nothing looser: decimal digits, no blanks, no signs.
class LineReader {
public:
    explicit LineReader(std::string_view text) : rest_(text) {}
    bool literal(std::string_view expected) {
        if (!rest_.starts_with(expected))
            return false;
        rest_.remove_prefix(expected.size());
        return true;
    }
    // At most four digits are taken, so "12345" reads 1234 and leaves "5", which then fails the
    // following literal.
    bool number(int& value) {
        std::size_t digits = 0;
        while (digits < rest_.size() && digits < 4 && rest_[digits] >= '0' && rest_[digits] <= '9')
            ++digits;
        if (digits == 0)
            return false;
        value = std::stoi(std::string(rest_.substr(0, digits)));
        rest_.remove_prefix(digits);
        return true;
    }
    // Only uppercase hex digits are accepted, so "#ffffff" is rejected, as is a code shorter than
    // seven characters.
    bool colourCode(std::string& code) {
        if (rest_.size() < 7 || rest_[0] != '#')
            return false;
        for (std::size_t i = 1; i < 7; ++i) {
            const char c = rest_[i];
            if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
                return false;
        }
        code = std::string(rest_.substr(0, 7));
        rest_.remove_prefix(7);
        return true;
    }
    bool atEnd() const { return rest_.empty(); }

private:
    std::string_view rest_;
};

}  // namespace

std::optional<Area> parseAreaLine(const std::string& line) {
    LineReader reader(line);
    Area area;
    // The && chain stops at the first part that does not match, and area keeps whatever fields
    // were filled up to that point, but it is only returned when every part matched.
    const bool ok = reader.literal("   <AREA SHAPE=RECT COORDS=\"") && reader.number(area.rect.x1) &&
                    reader.literal(",") && reader.number(area.rect.y1) && reader.literal(",") &&
                    reader.number(area.rect.x2) && reader.literal(",") && reader.number(area.rect.y2) &&
                    reader.literal("\" HREF=\"") && reader.colourCode(area.href) && reader.literal("\">") &&
                    reader.atEnd();
    if (!ok)
        return std::nullopt;
    return area;
}

}  // namespace huebox::palette::test

namespace huebox::palette {

// Google Test uses these PrintTo overloads when it prints values in a failed expectation.
void PrintTo(const Rgb& colour, std::ostream* out) { *out << toHex(colour); }

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.x1 << "," << rect.y1 << "," << rect.x2 << "," << rect.y2;
}

}  // namespace huebox::palette
