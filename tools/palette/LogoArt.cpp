/*
 * Paints the logo on a black canvas: first the olive column, then four 12 x 12 squares whose gaps
 * at x = 13 and y = 12 stay black.
 */
#include "tools/palette/LogoArt.h"

#include "tools/palette/IndexedCanvas.h"
#include "tools/palette/VgaColours.h"

namespace huebox::palette {

QImage drawLogo() {
    IndexedCanvas canvas(kLogoWidth, kLogoHeight, vga::kBlack);
    canvas.fill(0, 0, 0, kLogoHeight - 1, vga::kOlive);
    canvas.fill(1, 0, 12, 11, vga::kBlue);
    canvas.fill(14, 0, 25, 11, vga::kGreen);
    canvas.fill(1, 13, 12, 24, vga::kRed);
    canvas.fill(14, 13, 25, 24, vga::kGray);
    return canvas.toImage();
}

}  // namespace huebox::palette
