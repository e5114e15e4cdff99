// Smoothed strokes of upright boxes in a render drawn smaller than the picture, laid straight into its pixels.
#include "imageview/shownboxpaint.h"

#include "imageview/smoothfill.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// How much of the pixel [i, i + 1) the span [from, to] covers, 0 to 1.
double overlap(int i, double from, double to)
{
    return std::clamp(std::min(to, i + 1.0) - std::max(from, double(i)), 0.0, 1.0);
}

// The colour laid over a pixel by the part covered, in 256ths.
inline QRgb laid(QRgb below, QRgb colour, int covered)
{
    const quint32 keep = quint32(256 - covered);
    const quint32 put = quint32(covered);
    const quint32 evenChannels = ((below & 0x00ff00ffu) * keep + (colour & 0x00ff00ffu) * put) >> 8;
    const quint32 oddChannels = (((below >> 8) & 0x00ff00ffu) * keep + ((colour >> 8) & 0x00ff00ffu) * put) >> 8;
    return (evenChannels & 0x00ff00ffu) | ((oddChannels & 0x00ff00ffu) << 8);
}

} // namespace

bool ShownBoxPaint::strokeUprightBox(QPainter *painter, const QRectF &rect, bool picturePixels)
{
    const QTransform &transform = painter->worldTransform();
    const QPen &pen = painter->pen();
    const double scale = transform.m11();
    if (transform.type() != QTransform::TxScale || transform.m22() != scale || !(scale > 0 && scale < 1)
        || !painter->testRenderHint(QPainter::Antialiasing) || pen.style() != Qt::SolidLine || pen.isCosmetic()
        || pen.brush().style() != Qt::SolidPattern || painter->brush().style() != Qt::NoBrush || !painter->device()
        || painter->device()->devicePixelRatioF() != 1.0)
        return false;
    const double half = pen.widthF() * scale / 2;
    // At a pixel or less the painter draws a hairline instead.
    if (!(half > 0.5) || !std::isfinite(half) || !rect.isValid())
        return false;
    QImage *image = SmoothFill::writableTarget(painter, pen.color(), true);
    if (!image)
        return false;
    const QRectF box = transform.mapRect(rect.normalized());
    constexpr double Limit = 1 << 14;
    if (!(std::abs(box.left()) < Limit && std::abs(box.top()) < Limit && std::abs(box.right()) < Limit
          && std::abs(box.bottom()) < Limit))
        return false;
    QRectF outer = box.adjusted(-half, -half, half, half);
    bool hole = box.width() > 2 * half && box.height() > 2 * half;
    QRectF inner = hole ? box.adjusted(half, half, -half, -half) : QRectF();
    if (picturePixels) {
        // The pixels of the picture whose centres the band holds, as a full-size render lays them unsmoothed.
        const double band = pen.widthF() / 2;
        const auto outward = [band](double edge) { return std::ceil(edge - band - 0.5); };
        const auto inward = [band](double edge) { return std::floor(edge + band - 0.5) + 1; };
        const QRectF r = rect.normalized();
        const QRectF snappedOuter(QPointF(outward(r.left()), outward(r.top())),
                                  QPointF(-outward(-r.right()), -outward(-r.bottom())));
        const QRectF snappedInner(QPointF(inward(r.left()), inward(r.top())),
                                  QPointF(-inward(-r.right()), -inward(-r.bottom())));
        outer = transform.mapRect(snappedOuter);
        hole = snappedInner.isValid() && !snappedInner.isEmpty();
        inner = hole ? transform.mapRect(snappedInner) : QRectF();
    }

    const int left = std::max(0, int(std::floor(outer.left())));
    const int right = std::min(image->width(), int(std::ceil(outer.right())));
    const int top = std::max(0, int(std::floor(outer.top())));
    const int bottom = std::min(image->height(), int(std::ceil(outer.bottom())));
    if (left >= right || top >= bottom)
        return true;
    // Coverage in 256ths: the band's part of a pixel is the outer box's part less the inner box's. Only the pixels
    // at an edge are covered in part; those between are whole, and those beyond are not covered.
    const auto part = [](int i, double from, double to) {
        const double covered = overlap(i, from, to);
        return covered >= 1 ? 256 : covered <= 0 ? 0 : int(std::lround(covered * 256));
    };
    const auto partsAlong = [&part](std::vector<int> &parts, int first, double from, double to) {
        const int count = int(parts.size());
        const int whole = std::clamp(int(std::ceil(from)) - first, 0, count);
        const int wholeEnd = std::clamp(int(std::floor(to)) - first, whole, count);
        std::fill(parts.begin(), parts.begin() + whole, 0);
        std::fill(parts.begin() + whole, parts.begin() + wholeEnd, 256);
        std::fill(parts.begin() + wholeEnd, parts.end(), 0);
        for (const int i : { whole - 1, wholeEnd }) {
            if (i >= 0 && i < count)
                parts[size_t(i)] = part(first + i, from, to);
        }
    };
    std::vector<int> outerColumns(size_t(right - left));
    std::vector<int> innerColumns(size_t(right - left), 0);
    partsAlong(outerColumns, left, outer.left(), outer.right());
    if (hole)
        partsAlong(innerColumns, left, inner.left(), inner.right());
    // Columns the band covers in rows the hole spans whole: those at its sides.
    const int holeLeft = hole ? std::clamp(int(std::ceil(inner.left())), left, right) : right;
    const int holeRight = hole ? std::clamp(int(std::floor(inner.right())), holeLeft, right) : right;
    const QRgb colour = pen.color().rgba();
    uchar *bits = image->bits();
    const qsizetype stride = image->bytesPerLine();
    const auto lay = [&](QRgb *pixels, int from, int to, int outerRow, int innerRow) {
        for (int x = from; x < to; ++x) {
            const size_t i = size_t(x - left);
            const int covered = (outerColumns[i] * outerRow - innerColumns[i] * innerRow + 128) >> 8;
            if (covered >= 256)
                pixels[x] = colour;
            else if (covered > 0)
                pixels[x] = laid(pixels[x], colour, covered);
        }
    };
    // Over the hole's whole columns both boxes cover each pixel whole along x: one coverage for the run.
    const auto layRun = [&](QRgb *pixels, int from, int to, int covered) {
        if (covered >= 256) {
            std::fill(pixels + from, pixels + to, colour);
        } else if (covered > 0) {
            for (int x = from; x < to; ++x)
                pixels[x] = laid(pixels[x], colour, covered);
        }
    };
    for (int y = top; y < bottom; ++y) {
        const int outerRow = part(y, outer.top(), outer.bottom());
        const int innerRow = hole ? part(y, inner.top(), inner.bottom()) : 0;
        auto *pixels = reinterpret_cast<QRgb *>(bits + y * stride);
        lay(pixels, left, holeLeft, outerRow, innerRow);
        if (holeLeft < holeRight)
            layRun(pixels, holeLeft, holeRight, (256 * outerRow - 256 * innerRow + 128) >> 8);
        lay(pixels, holeRight, right, outerRow, innerRow);
    }
    return true;
}
