// Single-pixel colour conversions of ztcolor_render.
#include "colorrender/color_convert.h"

#include "pixel_hsv.h"

#include <opencv2/imgproc.hpp>

#include <cmath>

using namespace color_render_detail;

// Converts single pixels between RGB, YCbCr and HSV, and keeps no state between calls. The
// limited-range decoders and the table-driven HSV functions delegate to shared helpers, and the
// caller supplies the division tables. Calling uvToRGBuv once and then yRGBuvToRGBA for each luma
// gives the same result as YCrCb2RGB_i2. In the other direction, hsv2rgb runs through
// HSV2RGB_native and ComputeSectorAndClampedH, while hsv2yuv goes through OpenCV.
void RGB2HSV2(uchar R, uchar G, uchar B, uchar &H, uchar &S, uchar &V, int *sdiv, int *hdiv)
{
    int h, s, v;
    rgbToHsv(R, G, B, sdiv, hdiv, h, s, v);
    H = uchar(h);
    S = uchar(s);
    V = uchar(v);
}

void RGB2HSV(uchar R, uchar G, uchar B, uchar &H, uchar &S, uchar &V)
{
    const int v = std::max<int>(R, std::max(G, B));
    const int diff = v - std::min<int>(R, std::min(G, B));
    const double s = v == 0 ? 0.0 : double(diff) / v;
    double h = 0.0;
    if (diff != 0) {
        if (v == R)
            h = 60.0 * (G - B) / diff;
        else if (v == G)
            h = 120.0 + 60.0 * (B - R) / diff;
        else
            h = 240.0 + 60.0 * (R - G) / diff;
        // Only the red branch can go negative, when B exceeds G.
        if (h < 0)
            h += 360.0;
    }
    // Degrees are halved to fit a byte. R=255, G=0, B=1 gives about 359.76 degrees, so H rounds to
    // 180, not to 0.
    H = cv::saturate_cast<uchar>(h * 0.5);
    S = cv::saturate_cast<uchar>(s * 255.0);
    V = uchar(v);
}

void YCrCb2RGB_i2(uchar Y, uchar Cb, uchar Cr, uchar &R, uchar &G, uchar &B)
{
    int ruv, guv, buv, r, g, b;
    chromaTerms(Cb, Cr, ruv, guv, buv);
    lumaToRgb(Y, ruv, guv, buv, r, g, b);
    R = uchar(r);
    G = uchar(g);
    B = uchar(b);
}

void YCrCb2RGB_i(uchar Y, uchar Cr, uchar Cb, uchar &R, uchar &G, uchar &B)
{
    // The constants include the chroma offset and half a unit for rounding: at Cr = 128, 22987 *
    // 128 - 2934144 = 8192, which shifts to 0 and leaves Y unchanged.
    R = sat8(Y + ((22987 * Cr - 2934144) >> 14));
    G = sat8(Y + ((2226944 - 5636 * Cb - 11698 * Cr) >> 14));
    B = sat8(Y + ((29049 * Cb - 3710080) >> 14));
}

void uvToRGBuv(uchar U, uchar V, int &ruv, int &guv, int &buv)
{
    chromaTerms(U, V, ruv, guv, buv);
}

void yRGBuvToRGBA(uchar Y, int ruv, int guv, int buv, uchar &R, uchar &G, uchar &B)
{
    int r, g, b;
    lumaToRgb(Y, ruv, guv, buv, r, g, b);
    R = uchar(r);
    G = uchar(g);
    B = uchar(b);
}

// H, S and Val are written after the last use of Y, U and V, so they may refer to the same bytes.
void yuv2hsv(uchar &Y, uchar &U, uchar &V, uchar &H, uchar &S, uchar &Val, int *sdiv, int *hdiv)
{
    int ruv, guv, buv, r, g, b, h, s, v;
    chromaTerms(U, V, ruv, guv, buv);
    lumaToRgb(Y, ruv, guv, buv, r, g, b);
    rgbToHsv(r, g, b, sdiv, hdiv, h, s, v);
    H = uchar(h);
    S = uchar(s);
    Val = uchar(v);
}

void rgb2yuv2(uchar R, uchar G, uchar B, uchar &Y, uchar &U, uchar &V)
{
    // 270336 is 16 * 16384 + 8192: the offset 16 plus rounding. White gives 3859461 >> 14 = 235.
    Y = sat8((4211 * R + 8258 * G + 1606 * B + 270336) >> 14);
    U = sat8((-2424 * R - 4768 * G + 7192 * B + 2105344) >> 14);
    V = sat8((7192 * R - 6030 * G - 1164 * B + 2105344) >> 14);
}

void rgb2yuv3(int R, int G, int B, uchar &Y, uchar &U, uchar &V)
{
    // The weights sum to 16384, so a grey keeps its value and both chromas become 128. Pure red
    // gives y = 76 and a V of 256 before sat8.
    const int y = (4899 * R + 9617 * G + 1868 * B + 8192) >> 14;
    Y = sat8(y);
    V = sat8(((R - y) * 11682 + 2105344) >> 14);
    U = sat8(((B - y) * 9241 + 2105344) >> 14);
}

void rgb2yuv(float R, float G, float B, uchar &Y, uchar &U, uchar &V)
{
    const double r = R, g = G, b = B;
    Y = cv::saturate_cast<uchar>(0.299 * r + 0.587 * g + 0.114 * b);
    U = cv::saturate_cast<uchar>(-0.16873589164785552 * r - 0.3312641083521444 * g + 0.5 * b + 128.0);
    V = cv::saturate_cast<uchar>(0.5 * r - 0.4186875891583452 * g - 0.08131241084165479 * b + 128.0);
}

void hsv2yuv(int H, int S, int V, uchar &Y, uchar &U, uchar &V_)
{
    try {
        cv::Mat hsv(1, 1, CV_8UC3,
                    cv::Scalar(cv::saturate_cast<uchar>(H), cv::saturate_cast<uchar>(S), cv::saturate_cast<uchar>(V)));
        cv::Mat rgb, ycrcb;
        cv::cvtColor(hsv, rgb, cv::COLOR_HSV2RGB);
        cv::cvtColor(rgb, ycrcb, cv::COLOR_RGB2YCrCb);
        // OpenCV stores Y, Cr, Cb in this order, so the second channel goes to V_ and the third to
        // U.
        const cv::Vec3b p = ycrcb.at<cv::Vec3b>(0, 0);
        Y = p[0];
        V_ = p[1];
        U = p[2];
    } catch (...) {
        Y = U = V_ = 0;
    }
}

void ComputeSectorAndClampedH(float &h, int &sector)
{
    // floor, not truncation, keeps the fraction in 0..1 for negative hues: -0.5 becomes sector 5
    // with fraction 0.5. The fraction must be taken before the sector is wrapped.
    sector = int(std::floor(h));
    h -= float(sector);
    sector %= 6;
    if (sector < 0)
        sector += 6;
}

void HSV2RGB_native(float h, float s, float v, float &B, float &G, float &R, float hscale)
{
    if (s == 0.f) {
        B = G = R = v;
        return;
    }
    // Each row gives the indices into tab for B, G and R. In sector 0 with h = 0 and s = 1, row
    // {1, 3, 0} yields 0, 0, v: red.
    static const int sectorData[6][3]
        = { { 1, 3, 0 }, { 1, 0, 2 }, { 3, 0, 1 }, { 0, 2, 1 }, { 0, 1, 3 }, { 2, 1, 0 } };
    h *= hscale;
    int sector;
    ComputeSectorAndClampedH(h, sector);
    const float tab[4] = { v, v * (1.f - s), v * (1.f - s * h), v * (1.f - s * (1.f - h)) };
    B = tab[sectorData[sector][0]];
    G = tab[sectorData[sector][1]];
    R = tab[sectorData[sector][2]];
}

void hsv2rgb(int H, int S, int V, float &R, float &G, float &B)
{
    const float s = float(S) / 255.f;
    const float v = float(V) / 255.f;
    // 30 hue steps make one sector, so hscale is 1 below. H = 180 gives 6, which wraps to sector 0
    // like H = 0.
    const float h = float(H) / 30.f;
    if (s == 0.f) {
        R = G = B = v * 255.f;
        return;
    }
    HSV2RGB_native(h, s, v, B, G, R, 1.f);
    R *= 255.f;
    G *= 255.f;
    B *= 255.f;
}
