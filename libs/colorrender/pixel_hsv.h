// Inline fixed-point pixel arithmetic shared by the conversions and the render loops.
#pragma once

#include <opencv2/core.hpp>

#include <algorithm>

namespace color_render_detail {

inline uchar sat8(int v)
{
    return static_cast<uchar>(std::min(255, std::max(0, v)));
}

// sdiv[i] = 255*4096/i and hdiv[i] = 180*4096/(6*i), rounded; entry 0 is 0.
inline void buildHsvTables(int *sdiv, int *hdiv)
{
    sdiv[0] = hdiv[0] = 0;
    for (int i = 1; i < 256; ++i) {
        sdiv[i] = cvRound(255.0 * 4096.0 / i);
        hdiv[i] = cvRound(180.0 * 4096.0 / (6.0 * i));
    }
}

// Chroma terms of the limited-range BT.601 conversion (20-bit fixed point).
inline void chromaTerms(int cb, int cr, int &ruv, int &guv, int &buv)
{
    const int u = cb - 128;
    const int v = cr - 128;
    ruv = 1673527 * v + 524288;
    guv = -852492 * v - 409993 * u + 524288;
    buv = 2116026 * u + 524288;
}

inline void lumaToRgb(int y, int ruv, int guv, int buv, int &r, int &g, int &b)
{
    const int yy = std::max(y - 16, 0) * 1220542;
    r = std::min(255, std::max(0, (yy + ruv) >> 20));
    g = std::min(255, std::max(0, (yy + guv) >> 20));
    b = std::min(255, std::max(0, (yy + buv) >> 20));
}

inline void rgbToHsv(int r, int g, int b, const int *sdiv, const int *hdiv, int &h, int &s, int &v)
{
    v = std::max(r, std::max(g, b));
    const int diff = v - std::min(r, std::min(g, b));
    s = std::min(255, (diff * sdiv[v] + 2048) >> 12);
    int hh;
    if (v == r)
        hh = g - b;
    else if (v == g)
        hh = b - r + 2 * diff;
    else
        hh = r - g + 4 * diff;
    hh = (hh * hdiv[diff] + 2048) >> 12;
    if (hh < 0)
        hh += 180;
    h = std::min(255, std::max(0, hh));
}

} // namespace color_render_detail
