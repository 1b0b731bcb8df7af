#include "tools/palette/IconArt.h"

#include "tools/palette/IndexedCanvas.h"
#include "tools/palette/VgaColours.h"

#include <array>
#include <stdexcept>
#include <string>

namespace huebox::palette {

namespace {

constexpr QRgb kTransparent = 0x00000000;
constexpr int kGridSquares = 3;
constexpr int kSquareSide = 9;
constexpr int kGridPitch = kSquareSide + 1;
constexpr int kGridEnd = kGridSquares * kGridPitch;  // the last grid line, x or y = 30
constexpr int kLargestSide = 512;

constexpr std::array<QRgb, kGridSquares * kGridSquares> kSquares{
    vga::kRed,  vga::kYellow, vga::kLime,   //
    vga::kFuchsia, vga::kWhite, vga::kAqua,  //
    vga::kBlue, vga::kSilver, vga::kBlack,   //
};

}  // namespace

bool isValidIconSide(int side) {
    return side >= kIconSide && side <= kLargestSide && side % kIconSide == 0;
}

QImage drawIcon(int side) {
    if (!isValidIconSide(side)) {
        throw std::invalid_argument("icon size " + std::to_string(side) +
                                    " is not a multiple of 32 from 32 to 512");
    }
    IndexedCanvas canvas(kIconSide, kIconSide, kTransparent);
    canvas.fill(kGridEnd + 1, 1, kGridEnd + 1, kGridEnd + 1, vga::kGray);
    canvas.fill(1, kGridEnd + 1, kGridEnd + 1, kGridEnd + 1, vga::kGray);
    canvas.fill(0, 0, kGridEnd, kGridEnd, vga::kBlack);
    for (int row = 0; row < kGridSquares; ++row) {
        for (int column = 0; column < kGridSquares; ++column) {
            const int x1 = 1 + column * kGridPitch;
            const int y1 = 1 + row * kGridPitch;
            canvas.fill(x1, y1, x1 + kSquareSide - 1, y1 + kSquareSide - 1,
                        kSquares[static_cast<std::size_t>(row * kGridSquares + column)]);
        }
    }
    return canvas.toImage(side / kIconSide);
}

}  // namespace huebox::palette
