#pragma once
// Colour difference as the eye sees it: sRGB to CIELAB as CSS's lab() defines it (the sRGB
// primaries give XYZ under D65, Bradford's transform takes them to D50, the reference white of
// lab()), and the CIEDE2000 difference of two CIELAB colours. D50 rather than D65 so that the
// L, a, b shown or compared here are those a designer's tools report for lab().

#include "websafe/Colour.h"

namespace huebox {

struct TLab {
    double L = 0;
    double a = 0;
    double b = 0;
};

TLab SrgbToLab(TRgb rgb);

// ΔE00 with the parametric factors kL = kC = kH = 1.
double DeltaE2000(const TLab& first, const TLab& second);

} // namespace huebox
