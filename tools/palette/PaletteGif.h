#pragma once
// Encodes the palette image as a GIF89a file in memory, ready to be written whole.

#include <vector>

namespace huebox::palette {

// The complete file: 194 x 170, packed field 0xF7, background 0, aspect 0, the 256-entry
// colour table, no extension blocks, one frame at 0,0 not interlaced, LZW minimum code size 8,
// trailer. Throws std::runtime_error when giflib refuses.
std::vector<unsigned char> encodePaletteGif();

}  // namespace huebox::palette
