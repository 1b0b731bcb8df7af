/*
 * Finds the web-safe colour nearest to any colour by CIEDE2000. The 216 colours and their Lab
 * values are built once, on the first call to Table, and every search compares the input's Lab
 * value with each of them.
 */
#include "websafe/Nearest.h"

#include "websafe/Ciede2000.h"

namespace huebox {
namespace {

struct TWebSafeTable {
    std::array<TRgb, 216> colours;
    std::array<TLab, 216> labs;
    TWebSafeTable()
    {
        std::size_t i = 0;
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 6; ++g)
                for (int b = 0; b < 6; ++b, ++i) {
                    colours[i] = TRgb{static_cast<std::uint8_t>(r * 0x33), static_cast<std::uint8_t>(g * 0x33),
                                      static_cast<std::uint8_t>(b * 0x33)};
                    labs[i] = SrgbToLab(colours[i]);
                }
    }
};

const TWebSafeTable& Table()
{
    static const TWebSafeTable table;
    return table;
}

} // namespace

const std::array<TRgb, 216>& WebSafeColours() { return Table().colours; }

// 0x33 is 51, so each channel must be 0, 51, 102, 153, 204 or 255.
bool IsWebSafe(TRgb rgb) { return rgb.r % 0x33 == 0 && rgb.g % 0x33 == 0 && rgb.b % 0x33 == 0; }

TNearest NearestWebSafe(TRgb rgb)
{
    const TWebSafeTable& table = Table();
    const TLab lab = SrgbToLab(rgb);
    TNearest best{table.colours[0], DeltaE2000(lab, table.labs[0])};
    for (std::size_t i = 1; i < table.colours.size(); ++i) {
        const double deltaE = DeltaE2000(lab, table.labs[i]);
        // Strict less-than means that of two equal distances, the first in table order wins.
        if (deltaE < best.deltaE)
            best = {table.colours[i], deltaE};
    }
    return best;
}

} // namespace huebox
