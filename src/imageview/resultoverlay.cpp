// Shared operations of the tool result overlays: strokes of boxes and outlines, turned points, arrowheads, boxes.
#include "imageview/resultoverlay.h"
#include "imageview/bevelstroke.h"
#include "imageview/overlayshapes.h"
#include "imageview/shownboxpaint.h"
#include "imageview/smoothfill.h"
#include "imageview/smoothring.h"
#include "model/showntext.h"

#include <QMutexLocker>
#include <QPainter>
#include <QPolygonF>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

using std::trunc;

namespace {

// Fills, without going through the stroker, the pixels QPainter sets when it strokes the rectangle
// [left, right) x [top, bottom) of whole pixels unsmoothed with a solid pen of the given width and
// bevelled corners, each once: those whose centre lies inside the outline, the band of half the width on
// either side of every edge, the corners outside both edges cut off along their diagonal. Only where
// no edge of the outline comes near a pixel centre, so that the rasterizer's rounding of the outline
// to a 64th of a pixel cannot tip a pixel, and only for boxes that leave a hole at least a pixel
// wider than the pen; false for anything else, which the caller then draws the usual way.
bool fillUnsmoothedOutline(QPainter *painter, int left, int top, int right, int bottom, double width,
                           const QColor &colour)
{
    constexpr double Margin = 1.0 / 32;
    const double half = width / 2;
    const auto nearWhole = [](double value) { return std::abs(value - std::round(value)) < Margin; };
    if (!std::isfinite(width) || nearWhole(half) || nearWhole(half - 0.5) || right - left < 2 * width + 2
        || bottom - top < 2 * width + 2)
        return false;
    // Pixels the band reaches on either side of an edge, and outside a side edge in the j-th row
    // beyond the top or bottom edge: those whose centre, i + 1/2 and j + 1/2 from the corner, lies
    // within the bevel.
    const int band = int(std::floor(half - 0.5)) + 1;
    const auto reach = [half, band](int j) { return std::clamp(int(std::ceil(half - j - 1)), 0, band); };
    QVarLengthArray<QRect, 32> rows;
    for (int j = 0; j < band; ++j) {
        const int r = reach(j);
        rows.append(QRect(left - r, top - 1 - j, right - left + 2 * r, 1));
        rows.append(QRect(left - r, bottom + j, right - left + 2 * r, 1));
    }
    const int inner = bottom - top - 2 * band;
    rows.append(QRect(left - band, top, right - left + 2 * band, band));
    rows.append(QRect(left - band, bottom - band, right - left + 2 * band, band));
    rows.append(QRect(left - band, top + band, 2 * band, inner));
    rows.append(QRect(right - band, top + band, 2 * band, inner));

    // An opaque colour on a 32-bit picture the painter draws on unclipped is the pixel itself: written
    // straight into the rows, the hundreds of boxes of a blob result skip a fill call each.
    QImage *image = SmoothFill::writableTarget(painter, colour, false);
    if (!image) {
        for (const QRect &row : rows)
            painter->fillRect(row, colour);
        return true;
    }
    const QRgb pixel = colour.rgba();
    const QPoint shift = painter->worldTransform().map(QPoint(0, 0));
    const QRect picture = image->rect();
    uchar *bits = image->bits();
    const qsizetype stride = image->bytesPerLine();
    for (const QRect &row : rows) {
        const QRect part = row.translated(shift) & picture;
        for (int y = part.top(); y <= part.bottom(); ++y) {
            if (y + SmoothFill::PrefetchRows <= part.bottom())
                SmoothFill::prefetchForWrite(bits + (y + SmoothFill::PrefetchRows) * stride + part.left() * 4);
            std::fill_n(reinterpret_cast<QRgb *>(bits + y * stride) + part.left(), part.width(), pixel);
        }
    }
    return true;
}

// Where the painter's smoothed stroke with its solid pen can be laid straight into the picture it draws on: the
// picture, the painter's scale and the pen's width in the picture's pixels. No picture when the painter has to draw
// the stroke: unsmoothed, with a brush, a pen that is not solid or that is a pixel or less wide in the picture (the
// painter draws a hairline then), a painter that turns or stretches, or a picture it cannot write straight.
struct StraightStroke
{
    QImage *image = nullptr;
    double scale = 1.0;
    double width = 0;
};

StraightStroke straightStroke(QPainter *painter)
{
    const QPen &pen = painter->pen();
    const QTransform &transform = painter->worldTransform();
    // A render drawn at the size the view shows the picture scales the same way along both axes: the stroke of
    // the scaled shape with the scaled width is the scaled stroke.
    const bool uniform = transform.type() <= QTransform::TxTranslate
        || (transform.type() == QTransform::TxScale && transform.m11() == transform.m22() && transform.m11() > 0);
    StraightStroke stroke;
    stroke.scale = transform.type() == QTransform::TxScale ? transform.m11() : 1.0;
    stroke.width = pen.widthF() * stroke.scale;
    if (!painter->testRenderHint(QPainter::Antialiasing) || painter->brush().style() != Qt::NoBrush
        || pen.style() != Qt::SolidLine || pen.brush().style() != Qt::SolidPattern || pen.isCosmetic()
        || !(stroke.width > 1.0) || !std::isfinite(stroke.width) || !uniform || !painter->device()
        || painter->device()->devicePixelRatioF() != 1.0)
        return stroke;
    stroke.image = SmoothFill::writableTarget(painter, pen.color(), true);
    return stroke;
}

// Fills what QPainter sets when it strokes the closed polygon smoothed with the painter's pen, when that
// is a wide solid pen with bevelled joins and the painter draws into a picture whose pixels can be
// written straight; false for anything else, which the caller then draws. The painter's smoothing
// rasterizer walks the whole outline again for each band of rows it fills: a stroke of a thousand
// corners costs it many times what one pass does.
bool fillBevelledStroke(QPainter *painter, const QPolygonF &polygon)
{
    const QPen &pen = painter->pen();
    const QTransform &transform = painter->worldTransform();
    const StraightStroke stroke = pen.joinStyle() == Qt::BevelJoin ? straightStroke(painter) : StraightStroke();
    QImage *image = stroke.image;
    if (!image)
        return false;
    const double scale = stroke.scale;
    const double width = stroke.width;
    QPolygonF corners = polygon;
    if (scale != 1.0) {
        for (QPointF &corner : corners)
            corner *= scale;
    }
    QVector<QPolygonF> rings = BevelStroke::closedOutline(corners, width);
    if (rings.isEmpty())
        return false;
    // The painter moves the outline it strokes, not the corners.
    const QPointF shift(transform.dx(), transform.dy());
    for (QPolygonF &ring : rings) {
        for (QPointF &point : ring)
            point = QPointF(point.x() + shift.x(), point.y() + shift.y());
    }
    return SmoothFill::fillOutlines(*image, rings, pen.color().rgba());
}

} // namespace

void ResultOverlay::strokeRect(QPainter *painter, const QRectF &rect)
{
    const auto whole = [](double value) { return value == std::floor(value); };
    const QTransform &transform = painter->worldTransform();
    const QPen &pen = painter->pen();
    const QBrush &ink = pen.brush();
    const bool plain = pen.style() == Qt::SolidLine && pen.joinStyle() == Qt::BevelJoin
        && ink.style() == Qt::SolidPattern && painter->brush().style() == Qt::NoBrush && painter->device()
        && painter->device()->devicePixelRatioF() == 1.0;
    const bool shifted = transform.type() <= QTransform::TxTranslate;
    const bool aligned = shifted && whole(transform.dx()) && whole(transform.dy()) && whole(rect.x()) && whole(rect.y())
        && whole(rect.width()) && whole(rect.height());
    const bool smooth = painter->testRenderHint(QPainter::Antialiasing);
    const bool wide = !pen.isCosmetic() && pen.widthF() >= 2.0;
    // Drawn smaller than the picture, a box of whole picture pixels takes those a full-size render lays.
    const bool wholeBox = whole(rect.x()) && whole(rect.y()) && whole(rect.width()) && whole(rect.height());
    if (!shifted && plain && ShownBoxPaint::strokeUprightBox(painter, rect, wholeBox && wide))
        return;
    if (!aligned && smooth && fillBevelledStroke(painter, rect))
        return;
    if (!aligned || !wide) {
        painter->drawRect(rect);
        return;
    }
    // An unsmoothed stroke lays its colour on each pixel it covers once, as a fill of that pixel does;
    // the pixels are worked out in those of the device.
    // Smoothing stays off for the fill too: a smoothed fill of a box that reaches past the picture's
    // edge lays part of the colour on its far column.
    painter->setRenderHint(QPainter::Antialiasing, false);
    // Far beyond the picture the rasterizer clips outlines its own way: only boxes within a few
    // thousand pixels of it are filled.
    constexpr double Limit = 1 << 14;
    const QRectF onDevice = rect.translated(transform.dx(), transform.dy());
    const bool near = onDevice.left() > -Limit && onDevice.top() > -Limit && onDevice.right() < Limit
        && onDevice.bottom() < Limit && std::abs(transform.dx()) < Limit && std::abs(transform.dy()) < Limit;
    const bool filled = plain && near
        && fillUnsmoothedOutline(painter, int(rect.x()), int(rect.y()), int(rect.x() + rect.width()),
                                 int(rect.y() + rect.height()), pen.widthF(), ink.color());
    if (!filled)
        painter->drawRect(rect);
    painter->setRenderHint(QPainter::Antialiasing, smooth);
}

void ResultOverlay::strokePolygon(QPainter *painter, const QPolygonF &polygon, Qt::FillRule rule)
{
    if (fillBevelledStroke(painter, polygon))
        return;
    constexpr int Corners = 32;
    int n = polygon.size();
    if (n > 1 && polygon.first() == polygon.last())
        --n;
    const QPen &pen = painter->pen();
    if (n <= 2 * Corners || !painter->testRenderHint(QPainter::Antialiasing) || painter->brush().style() != Qt::NoBrush
        || pen.style() != Qt::SolidLine || pen.capStyle() == Qt::FlatCap || !pen.brush().isOpaque()) {
        painter->drawPolygon(polygon, rule);
        return;
    }
    const auto corner = [&polygon, n](int i) { return polygon.at(i % n); };
    // Whether the outline runs on nearly straight (within ten degrees) through corner i.
    const auto straight = [&corner, n](int i) {
        const QPointF in = corner(i) - corner(i + n - 1);
        const QPointF out = corner(i + 1) - corner(i);
        const double lengths = std::hypot(in.x(), in.y()) * std::hypot(out.x(), out.y());
        return lengths > 0 && QPointF::dotProduct(in, out) >= 0.985 * lengths;
    };
    // Two pieces meet halfway along an edge, each end reaching half the pen's width past that point:
    // only where that stays on the edge, or the outline runs on straight past its corners, does the
    // overlap lie where one outline would have drawn too.
    const double width = pen.widthF();
    const auto meetingEdge
        = [&](int i) { return QLineF(corner(i), corner(i + 1)).length() >= width || (straight(i) && straight(i + 1)); };
    int start = 0;
    while (start < n && !meetingEdge(start))
        ++start;
    if (start == n) {
        painter->drawPolygon(polygon, rule);
        return;
    }
    const auto middle = [&corner](int edge) { return (corner(edge) + corner(edge + 1)) / 2; };
    const int stop = start + n;
    QPolygonF piece;
    for (int from = start; from < stop;) {
        int to = std::min(stop, from + Corners);
        while (to < stop && !meetingEdge(to))
            ++to;
        piece.clear();
        piece << middle(from);
        for (int i = from + 1; i <= to; ++i)
            piece << corner(i);
        piece << middle(to);
        painter->drawPolyline(piece);
        from = to;
    }
}

void ResultOverlay::strokeCircle(QPainter *painter, const QPointF &centre, double radius)
{
    const StraightStroke stroke = straightStroke(painter);
    const double r = radius * stroke.scale;
    // A pen about as wide as the circle turns the painter's inner curve inside out, and a circle of a few pixels is
    // cheap to stroke: the ring is laid only where its hole is some pixels wide.
    constexpr double SmallestHole = 2;
    if (stroke.image && r - stroke.width / 2 >= SmallestHole
        && SmoothRing::fill(*stroke.image, painter->worldTransform().map(centre), r + stroke.width / 2,
                            r - stroke.width / 2, painter->pen().color().rgba()))
        return;
    painter->drawEllipse(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius));
}

QPointF OverlayShapes::rotatePoint(const QPointF &centre, const QPointF &point, double degrees)
{
    const double r = degrees * M_PI / 180.0;
    const double dx = point.x() - centre.x();
    const double dy = point.y() - centre.y();
    return QPointF(centre.x() + dx * std::cos(r) - dy * std::sin(r), centre.y() + dy * std::cos(r) + dx * std::sin(r));
}

void OverlayShapes::paintArrowHead(const QPointF &from, const QPointF &to, QPainter *painter, const RenderState &state)
{
    const double length = state.arrowSize * state.resultPenWidth;
    const double half = length / 2;
    const double theta = std::atan2(to.y() - from.y(), to.x() - from.x());
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    QPolygonF triangle;
    triangle << to
             << QPointF(trunc(to.x() + trunc(-length * c - half * s)), trunc(to.y() + trunc(half * c - length * s)))
             << QPointF(trunc(to.x() + trunc(half * s - length * c)), trunc(to.y() - trunc(half * c + length * s)));
    const QBrush previous = painter->brush();
    painter->setBrush(QBrush(state.arrowColor, Qt::SolidPattern));
    painter->drawPolygon(triangle, Qt::OddEvenFill);
    painter->setBrush(previous);
}

void OverlayShapes::paintRotatedBox(QPainter *painter, double x, double y, double width, double height, double degrees,
                                    const QString &label, int fontSize)
{
    const QPointF c(x + width / 2, y + height / 2);
    const QPointF corners[] = { { x, y },
                                { c.x(), y },
                                { x + width, y },
                                { x + width, c.y() },
                                { x + width, y + height },
                                { c.x(), y + height },
                                { x, y + height },
                                { x, c.y() } };
    QPolygonF polygon;
    for (const QPointF &corner : corners)
        polygon << rotatePoint(c, corner, degrees);
    if (!ResultOverlay::withinReach(polygon))
        return;
    painter->drawPolygon(polygon, Qt::OddEvenFill);
    QFont font;
    font.setPointSize(fontSize);
    painter->setFont(font);
    if (label.isNull())
        return;
    painter->save();
    painter->translate(rotatePoint(c, QPointF(c.x(), y + height), degrees));
    painter->rotate(degrees);
    painter->drawText(QRectF(-width / 2, 0, width, 60), Qt::AlignCenter,
                      XStruct::shownText(label, XStruct::MaxReadoutTextLength));
    painter->restore();
}

void OverlayShapes::paintBenchmarks(QPainter *painter, const QJsonObject &record, bool status, const RenderState &state)
{
    using B = XEnum::BlobResultKey;
    using namespace ResultOverlay;
    if (has(record, B::Benchmark)) {
        painter->setPen(pen(statusColour(state, status), 1.0));
        paintShapeJson(painter, record.value(key(B::Benchmark)).toObject(), false);
    }
    if (has(record, B::FixBenchmark)) {
        painter->setPen(pen(state.fixedBenchmarkColor, 1.0));
        paintShapeJson(painter, record.value(key(B::FixBenchmark)).toObject(), false);
    }
}

void OverlayShapes::paintStatusRois(QPainter *painter, const QJsonArray &items, const RenderState &state)
{
    using namespace ResultOverlay;
    for (const QJsonValue &value : items) {
        QJsonObject record;
        bool status = false;
        if (!renderRecord(value, record, status) || !has(record, XEnum::BlobResultKey::Roi))
            continue;
        painter->setPen(pen(statusColour(state, status), wide(state)));
        paintShapeJson(painter, record.value(key(XEnum::BlobResultKey::Roi)).toObject(), false);
    }
}
