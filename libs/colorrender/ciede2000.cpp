// CIEDE2000 colour difference and the degree conversion it uses.
#include "colorrender/color_render.h"

#include <cmath>

namespace dravel {
namespace zt_tools {
namespace color_render {

// Measures how far apart two CIELAB colours look, as a single number. The function below corrects
// a for chroma, derives lightness, chroma and hue for both colours, divides each difference by a
// weight taken at the pair's mean, and adds a term that couples chroma with hue. Angles are held
// in radians; toRad converts the formula's degree constants.
double toRad(const double &degrees)
{
    return degrees / 180.0 * CV_PI;
}

double deltaE_CIEDE2000(const cv::Vec3d &lab1, const cv::Vec3d &lab2, const double &kL, const double &kC,
                        const double &kH)
{
    const double pow25_7 = 6103515625.0; // 25^7
    const double L1 = lab1[0], a1 = lab1[1], b1 = lab1[2];
    const double L2 = lab2[0], a2 = lab2[1], b2 = lab2[2];

    const double C1 = std::sqrt(a1 * a1 + b1 * b1);
    const double C2 = std::sqrt(a2 * a2 + b2 * b2);
    const double Cm = (C1 + C2) / 2.0;
    const double Cm7 = std::pow(Cm, 7.0);
    const double G = 0.5 * (1.0 - std::sqrt(Cm7 / (Cm7 + pow25_7)));

    const double a1p = a1 * (1.0 + G);
    const double a2p = a2 * (1.0 + G);
    const double C1p = std::sqrt(a1p * a1p + b1 * b1);
    const double C2p = std::sqrt(a2p * a2p + b2 * b2);

    auto hueOf = [](double b, double ap, double cp) {
        // A grey has no hue. The 0 is harmless, since dHp is multiplied by the root of both
        // chromas.
        if (cp == 0.0)
            return 0.0;
        double h = std::atan2(b, ap);
        if (h < 0)
            h += 2.0 * CV_PI;
        return h;
    };
    const double h1p = hueOf(b1, a1p, C1p);
    const double h2p = hueOf(b2, a2p, C2p);

    double dhp = h2p - h1p;
    // Takes the short way round the circle: from 350 to 10 degrees the difference -340 becomes 20.
    if (std::abs(dhp) > CV_PI)
        dhp += h1p >= h2p ? 2.0 * CV_PI : -2.0 * CV_PI;

    double Hm = h1p + h2p;
    if (C1p != 0.0 && C2p != 0.0) {
        // Hues of 350 and 30 degrees sum to 380, which drops to 20 and gives the mean 10, not 190.
        // When one colour is grey, the sum already is the other's hue and is not halved.
        if (std::abs(h1p - h2p) > CV_PI)
            Hm += Hm < 2.0 * CV_PI ? 2.0 * CV_PI : -2.0 * CV_PI;
        Hm /= 2.0;
    }

    const double dLp = L2 - L1;
    const double dCp = C2p - C1p;
    const double dHp = 2.0 * std::sqrt(C1p * C2p) * std::sin(dhp / 2.0);

    const double T = 1.0 - 0.17 * std::cos(Hm - toRad(30.0)) + 0.24 * std::cos(2.0 * Hm)
        + 0.32 * std::cos(3.0 * Hm + toRad(6.0)) - 0.20 * std::cos(4.0 * Hm - toRad(63.0));

    const double Lm = (L1 + L2) / 2.0;
    const double Lm50sq = (Lm - 50.0) * (Lm - 50.0);
    const double SL = 1.0 + 0.015 * Lm50sq / std::sqrt(20.0 + Lm50sq);
    const double Cmp = (C1p + C2p) / 2.0;
    const double SC = 1.0 + 0.045 * Cmp;
    const double SH = 1.0 + 0.015 * Cmp * T;

    const double Cmp7 = std::pow(Cmp, 7.0);
    const double hueTerm = (Hm - toRad(275.0)) / toRad(25.0);
    const double RT
        = -std::sin(2.0 * toRad(30.0) * std::exp(-hueTerm * hueTerm)) * 2.0 * std::sqrt(Cmp7 / (Cmp7 + pow25_7));

    const double l = dLp / (kL * SL);
    const double c = dCp / (kC * SC);
    const double h = dHp / (kH * SH);
    const double d = l * l + c * c + h * h + RT * c * h;
    // RT stays within -2 and 2, so only rounding can push d below 0, where sqrt would give NaN.
    return d > 0.0 ? std::sqrt(d) : 0.0;
}

} // namespace color_render
} // namespace zt_tools
} // namespace dravel
