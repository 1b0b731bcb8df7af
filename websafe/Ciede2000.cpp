/*
 * Turns 8-bit sRGB into CIELAB under D50 and scores how far apart two Lab colours look with
 * CIEDE2000. SrgbToLab linearises each channel, applies the D65 XYZ matrix, adapts to D50 and
 * applies the Lab curve; DeltaE2000 takes two of its results. Nothing is shared between calls.
 */
#include "websafe/Ciede2000.h"

#include <cmath>

namespace huebox {
namespace {

constexpr double kPi = 3.14159265358979323846;

double Linear(std::uint8_t channel)
{
    const double c = channel / 255.0;
    // Undoes the sRGB transfer curve: linear below 0.04045, the 2.4 power above, so 0 maps to 0
    // and 255 to 1.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Radians(double degrees) { return degrees * kPi / 180.0; }
double Degrees(double radians) { return radians * 180.0 / kPi; }

// The hue angle in degrees, 0 up to 360; 0 for a grey.
double HueAngle(double b, double a)
{
    if (a == 0 && b == 0)
        return 0;
    const double h = Degrees(std::atan2(b, a));
    return h < 0 ? h + 360.0 : h;
}

} // namespace

TLab SrgbToLab(TRgb rgb)
{
    const double r = Linear(rgb.r), g = Linear(rgb.g), b = Linear(rgb.b);
    // Linear sRGB to XYZ (D65), the matrix CSS Color 4 gives in rational form.
    const double x65 = 506752.0 / 1228815 * r + 87881.0 / 245763 * g + 12673.0 / 70218 * b;
    const double y65 = 87098.0 / 409605 * r + 175762.0 / 245763 * g + 12673.0 / 175545 * b;
    const double z65 = 7918.0 / 409605 * r + 87881.0 / 737289 * g + 1001167.0 / 1053270 * b;
    // D65 to D50, Bradford's chromatic adaptation, as CSS Color 4 gives it.
    const double x = 1.0479297925449969 * x65 + 0.022946870601609652 * y65 - 0.05019226628920524 * z65;
    const double y = 0.02962780877005599 * x65 + 0.9904344267538799 * y65 - 0.017073799063418826 * z65;
    const double z = -0.009243040646204504 * x65 + 0.015055191490298152 * y65 + 0.7518742814281371 * z65;
    // XYZ (D50) to CIELAB.
    constexpr double kWhiteX = 0.3457 / 0.3585, kWhiteZ = (1.0 - 0.3457 - 0.3585) / 0.3585;
    constexpr double kEpsilon = 216.0 / 24389.0, kKappa = 24389.0 / 27.0;
    // Cube root above the threshold and the straight CIE segment below it, so very dark colours
    // avoid the root's steep slope near zero.
    auto f = [](double t) { return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16.0) / 116.0; };
    const double fx = f(x / kWhiteX), fy = f(y), fz = f(z / kWhiteZ);
    return TLab{116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double DeltaE2000(const TLab& first, const TLab& second)
{
    const double c1 = std::hypot(first.a, first.b), c2 = std::hypot(second.a, second.b);
    const double meanC = (c1 + c2) / 2.0;
    const double meanC7 = std::pow(meanC, 7.0);
    // G widens a* for nearly grey pairs: it approaches 0.5 as the mean chroma falls toward 0, and
    // approaches 0 once the mean chroma is well above 25.
    const double g = 0.5 * (1.0 - std::sqrt(meanC7 / (meanC7 + std::pow(25.0, 7.0))));
    const double a1 = (1.0 + g) * first.a, a2 = (1.0 + g) * second.a;
    const double cp1 = std::hypot(a1, first.b), cp2 = std::hypot(a2, second.b);
    const double hp1 = HueAngle(first.b, a1), hp2 = HueAngle(second.b, a2);

    const double dL = second.L - first.L;
    const double dC = cp2 - cp1;
    double dh = 0;
    // With a zero chroma the hue has no meaning, so dh stays 0; otherwise it is wrapped into
    // -180..180, so hues 350 and 10 give -340, then 20.
    if (cp1 * cp2 != 0) {
        dh = hp2 - hp1;
        if (dh > 180.0)
            dh -= 360.0;
        else if (dh < -180.0)
            dh += 360.0;
    }
    const double dH = 2.0 * std::sqrt(cp1 * cp2) * std::sin(Radians(dh / 2.0));

    const double meanL = (first.L + second.L) / 2.0;
    const double meanCp = (cp1 + cp2) / 2.0;
    double meanH = hp1 + hp2;
    if (cp1 * cp2 != 0) {
        // The mean hue goes the short way round: 350 and 10 differ by 340 and sum to 360, so it is
        // (360 - 360) / 2 = 0, not 180. With a zero chroma the sum, which is then the other hue,
        // stands.
        if (std::abs(hp1 - hp2) <= 180.0)
            meanH /= 2.0;
        else
            meanH = hp1 + hp2 < 360.0 ? (meanH + 360.0) / 2.0 : (meanH - 360.0) / 2.0;
    }
    const double t = 1.0 - 0.17 * std::cos(Radians(meanH - 30.0)) + 0.24 * std::cos(Radians(2.0 * meanH)) +
                     0.32 * std::cos(Radians(3.0 * meanH + 6.0)) - 0.20 * std::cos(Radians(4.0 * meanH - 63.0));
    // Peaks at 30 when the mean hue is 275 and fades within some tens of degrees, so the rotation
    // term rt acts mainly on blues.
    const double dTheta = 30.0 * std::exp(-std::pow((meanH - 275.0) / 25.0, 2.0));
    const double meanCp7 = std::pow(meanCp, 7.0);
    const double rc = 2.0 * std::sqrt(meanCp7 / (meanCp7 + std::pow(25.0, 7.0)));
    const double l50 = (meanL - 50.0) * (meanL - 50.0);
    const double sl = 1.0 + 0.015 * l50 / std::sqrt(20.0 + l50);
    const double sc = 1.0 + 0.045 * meanCp;
    const double sh = 1.0 + 0.015 * meanCp * t;
    const double rt = -std::sin(Radians(2.0 * dTheta)) * rc;

    const double l = dL / sl, c = dC / sc, h = dH / sh;
    return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

} // namespace huebox
