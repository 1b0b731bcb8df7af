#pragma once
// PNG encoding of a finished picture, kept in memory until it can be written whole.

#include <QImage>

#include <vector>

namespace huebox::palette {

// Throws std::runtime_error when Qt cannot encode the picture.
std::vector<unsigned char> encodePng(const QImage& image);

}  // namespace huebox::palette
