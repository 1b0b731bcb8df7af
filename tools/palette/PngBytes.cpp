/*
 * Encodes a picture to PNG in memory through a QBuffer over a QByteArray and returns the bytes,
 * throwing when Qt's encoder reports failure.
 */
#include "tools/palette/PngBytes.h"

#include <QBuffer>
#include <QByteArray>

#include <stdexcept>

namespace huebox::palette {

std::vector<unsigned char> encodePng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw std::runtime_error("PNG encoding failed");
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

}  // namespace huebox::palette
