/*
 * Keeps a row-major grid of one-byte colour indices and a colour table of at most 16 entries,
 * listed in order of first use, with the background as entry 0. fill writes indices into the grid,
 * and toImage copies them into an 8-bit indexed QImage carrying that table, enlarged by repeating
 * pixels.
 */
#include "tools/palette/IndexedCanvas.h"

#include <stdexcept>
#include <string>

namespace huebox::palette {

IndexedCanvas::IndexedCanvas(int width, int height, QRgb background) : width_(width), height_(height) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("canvas size must be positive");
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                   static_cast<unsigned char>(colourIndex(background)));
}

// Linear search; an unseen colour is appended even if it is later painted over entirely.
int IndexedCanvas::colourIndex(QRgb colour) {
    const qsizetype found = table_.indexOf(colour);
    if (found >= 0)
        return static_cast<int>(found);
    if (table_.size() >= 16)
        throw std::logic_error("a 16-colour picture cannot take a 17th colour");
    table_.append(colour);
    return static_cast<int>(table_.size() - 1);
}

void IndexedCanvas::fill(int x1, int y1, int x2, int y2, QRgb colour) {
    // The whole rectangle is checked before colourIndex runs, so a rejected fill adds no colour to
    // the table.
    if (x1 < 0 || y1 < 0 || x2 >= width_ || y2 >= height_ || x1 > x2 || y1 > y2) {
        throw std::out_of_range("rectangle " + std::to_string(x1) + "," + std::to_string(y1) + "," +
                                std::to_string(x2) + "," + std::to_string(y2) + " leaves the canvas");
    }
    const auto index = static_cast<unsigned char>(colourIndex(colour));
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x)
            pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] =
                index;
    }
}

QImage IndexedCanvas::toImage(int scale) const {
    if (scale < 1)
        throw std::invalid_argument("scale must be at least 1");
    QImage image(width_ * scale, height_ * scale, QImage::Format_Indexed8);
    if (image.isNull())
        throw std::runtime_error("out of memory for a " + std::to_string(width_ * scale) + " pixel picture");
    image.setColorTable(table_);
    for (int y = 0; y < image.height(); ++y) {
        uchar* line = image.scanLine(y);
        // Each output pixel reads source pixel (x / scale, y / scale): with scale 2, output (5, 3)
        // reads (2, 1).
        const std::size_t sourceRow = static_cast<std::size_t>(y / scale) * static_cast<std::size_t>(width_);
        for (int x = 0; x < image.width(); ++x)
            line[x] = pixels_[sourceRow + static_cast<std::size_t>(x / scale)];
    }
    return image;
}

}  // namespace huebox::palette
