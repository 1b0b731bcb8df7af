#pragma once
// A small pixel-art canvas for the 16-colour pictures: rectangles of fixed colours, turned
// into an indexed QImage whose table lists only the colours in use, so the PNG stays a
// paletted file and no smoothing can invent in-between shades.

#include <QImage>
#include <QList>

#include <vector>

namespace huebox::palette {

class IndexedCanvas {
public:
    IndexedCanvas(int width, int height, QRgb background);

    // Paints the rectangle from (x1, y1) to (x2, y2), both corners included.
    void fill(int x1, int y1, int x2, int y2, QRgb colour);

    // The picture with every pixel repeated scale x scale times (nearest neighbour).
    QImage toImage(int scale = 1) const;

private:
    int colourIndex(QRgb colour);

    int width_;
    int height_;
    QList<QRgb> table_;
    std::vector<unsigned char> pixels_;
};

}  // namespace huebox::palette
