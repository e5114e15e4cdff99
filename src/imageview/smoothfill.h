// Outlines filled smoothed straight into a 32-bit picture, pixel for pixel as the painter fills them.
#pragma once

#include <QColor>
#include <QPolygonF>
#include <QVector>

class QImage;
class QPainter;

namespace SmoothFill {

// How many picture rows ahead a fill asks for the pixels it will lay its colour on next: each row lies
// in another page, where the processor's own prefetching stops.
constexpr int PrefetchRows = 8;

inline void prefetchForWrite(const void *address)
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address, 1);
#else
    (void)address;
#endif
}

// The picture the painter draws on when a colour laid on it can be written into its pixels instead:
// a 32-bit picture of its own, painted unclipped at full opacity in an opaque colour. blended asks for
// the formats whose pixels blend with the smoothing's coverage as the painter blends them; nullptr
// when the painter has to draw.
QImage *writableTarget(QPainter *painter, const QColor &colour, bool blended);

// Lays an opaque colour over length pixels, each by cover (0 to 255) of 255 parts, rounded as the painter blends a
// smoothed fill's coverage.
void blendSpan(QRgb *pixels, int length, QRgb colour, int cover);
// The same with a cover of its own for each pixel.
void blendPixels(QRgb *pixels, const uchar *covers, int length, QRgb colour);

// Fills the closed outlines, corners in the picture's pixels, with the non-zero rule, smoothed, in an
// opaque colour, cut off at the picture's edges as the painter cuts them. False, with nothing drawn,
// when a corner lies farther than 16384 pixels from the picture's origin.
bool fillOutlines(QImage &image, const QVector<QPolygonF> &outlines, QRgb colour);

} // namespace SmoothFill
