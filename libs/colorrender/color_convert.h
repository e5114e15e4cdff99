// Single-pixel colour conversions of ztcolor_render; the integer ones match OpenCV's results.
#pragma once

#include "colorrender/color_render_export.h"

#include <opencv2/core.hpp>

// Integer RGB to 8-bit HSV with the division tables sdiv and hdiv (256 entries each).
ZTCOLOR_RENDER_EXPORT void RGB2HSV2(uchar R, uchar G, uchar B, uchar &H, uchar &S, uchar &V, int *sdiv, int *hdiv);
// Floating-point RGB to 8-bit HSV.
ZTCOLOR_RENDER_EXPORT void RGB2HSV(uchar R, uchar G, uchar B, uchar &H, uchar &S, uchar &V);
// Limited-range BT.601 YCbCr to RGB (note the order Y, Cb, Cr).
ZTCOLOR_RENDER_EXPORT void YCrCb2RGB_i2(uchar Y, uchar Cb, uchar Cr, uchar &R, uchar &G, uchar &B);
// Full-range YCrCb to RGB.
ZTCOLOR_RENDER_EXPORT void YCrCb2RGB_i(uchar Y, uchar Cr, uchar Cb, uchar &R, uchar &G, uchar &B);
// The chroma terms of the limited-range conversion, shared by a pixel pair.
ZTCOLOR_RENDER_EXPORT void uvToRGBuv(uchar U, uchar V, int &ruv, int &guv, int &buv);
ZTCOLOR_RENDER_EXPORT void yRGBuvToRGBA(uchar Y, int ruv, int guv, int buv, uchar &R, uchar &G, uchar &B);
// Limited-range YCbCr to 8-bit HSV.
ZTCOLOR_RENDER_EXPORT void yuv2hsv(uchar &Y, uchar &U, uchar &V, uchar &H, uchar &S, uchar &Val, int *sdiv, int *hdiv);
// RGB to limited-range BT.601 YCbCr (14-bit fixed point).
ZTCOLOR_RENDER_EXPORT void rgb2yuv2(uchar R, uchar G, uchar B, uchar &Y, uchar &U, uchar &V);
// RGB to full-range YCrCb (14-bit fixed point).
ZTCOLOR_RENDER_EXPORT void rgb2yuv3(int R, int G, int B, uchar &Y, uchar &U, uchar &V);
// RGB to full-range BT.601 YCbCr in double precision.
ZTCOLOR_RENDER_EXPORT void rgb2yuv(float R, float G, float B, uchar &Y, uchar &U, uchar &V);
// 8-bit HSV to YCbCr through OpenCV's conversions.
ZTCOLOR_RENDER_EXPORT void hsv2yuv(int H, int S, int V, uchar &Y, uchar &U, uchar &V_);
// 8-bit HSV to RGB on the 0..255 scale.
ZTCOLOR_RENDER_EXPORT void hsv2rgb(int H, int S, int V, float &R, float &G, float &B);
// HSV (h scaled by hscale to sectors, s and v in 0..1) to B, G, R in 0..1.
ZTCOLOR_RENDER_EXPORT void HSV2RGB_native(float h, float s, float v, float &B, float &G, float &R, float hscale);
// Splits h into its sector (0..5) and the fraction within it.
ZTCOLOR_RENDER_EXPORT void ComputeSectorAndClampedH(float &h, int &sector);
