// The search area of a tool run, drawn from its shape object by the image view and by the run monitor.
#include "imageview/searcharea.h"

#include "core/logger.h"
#include "imageview/resultoverlay.h"

#include <QPainter>
#include <QPolygonF>
#include <QTransform>

#include <cmath>

using namespace ResultOverlay;

namespace {

using K = XEnum::RoiKey;

// In degrees, as QPainter::rotate expects. AngleDegree wins when both keys are there; an AngleRad
// of pi/2 gives 90.
double angleOf(const QJsonObject &roi)
{
    if (has(roi, K::AngleDegree))
        return number(roi, K::AngleDegree);
    if (has(roi, K::AngleRad))
        return number(roi, K::AngleRad) * 180.0 / M_PI;
    return 0;
}

// A rectangle's left, top, width and height, cut to whole pixels when the frame says so.
struct Box
{
    double x, y, w, h;
};

Box boxOf(const QJsonObject &roi, const SearchAreaFrame &frame)
{
    // The keys are not checked here. Callers test with hasAll first; the centre form of a turned
    // rectangle uses only w and h.
    Box box { number(roi, K::RoiLeftTopX), number(roi, K::RoiLeftTopY), number(roi, K::RoiWidth),
              number(roi, K::RoiHeight) };
    // Cut before any scaling: a left edge of 10.7 at scale 0.5 is drawn at 5, not at 5.35.
    if (frame.wholePixels)
        box = { double(truncated(box.x)), double(truncated(box.y)), double(truncated(box.w)),
                double(truncated(box.h)) };
    return box;
}

void skipped(const SearchAreaFrame &frame, const char *what)
{
    QLOG_DEBUG() << qPrintable(QStringLiteral("%1::SearchRoiPaint() %2").arg(frame.owner, QLatin1String(what)));
}

void paintTurnedRect(QPainter *painter, const QJsonObject &roi, const SearchAreaFrame &frame)
{
    const double s = frame.scale;
    const bool hasAngle = has(roi, K::AngleDegree) || has(roi, K::AngleRad);
    const bool leftTopForm = hasAll<K>(roi, { K::RoiLeftTopX, K::RoiLeftTopY, K::RoiWidth, K::RoiHeight });
    const Box box = boxOf(roi, frame);
    QPointF centre;
    // The left top corner is that of the rectangle before it is turned, so its centre is plain
    // arithmetic: x 100, width 40 and scale 0.5 give 60. This form wins when the keys of both
    // forms are present. Without an angle neither form is drawn.
    if (leftTopForm && hasAngle)
        centre = QPointF((box.x + box.w / 2) * s, (box.y + box.h / 2) * s);
    else if (frame.centreForm && hasAll<K>(roi, { K::CenterX, K::CenterY, K::RoiWidth, K::RoiHeight }) && hasAngle)
        centre = QPointF(number(roi, K::CenterX) * s, number(roi, K::CenterY) * s);
    else
        return;
    // Written as a negation so that a NaN size is refused too. With wholePixels a width of 0.6 has
    // already become 0 and ends here.
    if (!(box.w > 0 && box.h > 0)) {
        skipped(frame, "err 2");
        return;
    }
    const double w = box.w * s;
    const double h = box.h * s;
    // Kept so that the turn ends with this shape; otherwise whatever the caller draws next would
    // be moved and turned as well.
    const QTransform base = painter->transform();
    // The move has to come before the turn: the rectangle is then laid around the origin and turns
    // about its own centre.
    painter->translate(centre);
    painter->rotate(angleOf(roi));
    // Only the corner is cut to whole units, not the size. For w = 45 the offset of -22.5 is cut
    // while the width stays 45, so the rectangle may sit slightly off its centre.
    painter->drawRect(QRectF(QPointF(truncated(-w / 2), truncated(-h / 2)), QSizeF(w, h)));
    // Calling an empty std::function throws, hence the test. The arrows run along the left and
    // right sides from positive to negative y, and must be drawn before the transform is restored,
    // as their points are in turned coordinates.
    if (frame.arrowHead) {
        frame.arrowHead(QPointF(truncated(-w / 2), truncated(h / 2)), QPointF(truncated(-w / 2), truncated(-h / 2)));
        frame.arrowHead(QPointF(truncated(w / 2), truncated(h / 2)), QPointF(truncated(w / 2), truncated(-h / 2)));
    }
    painter->setTransform(base);
}

// The segment gives only the middle and the direction of the band; its length is not used.
// RoiHeight runs along the segment and RoiWidth across it. wholePixels and overlayStrokes have no
// effect here.
void paintLineBand(QPainter *painter, const QJsonObject &roi, const SearchAreaFrame &frame)
{
    if (!hasAll<K>(roi, { K::StartX, K::StartY, K::EndX, K::EndY, K::RoiWidth, K::RoiHeight }))
        return;
    const double s = frame.scale;
    const QLineF line(number(roi, K::StartX) * s, number(roi, K::StartY) * s, number(roi, K::EndX) * s,
                      number(roi, K::EndY) * s);
    const double w = number(roi, K::RoiWidth) * s;
    const double h = number(roi, K::RoiHeight) * s;
    // Two equal points give no direction to turn the band to.
    if (line.p1() == line.p2()) {
        skipped(frame, "err 4");
        return;
    }
    if (w <= 0 || h <= 0) {
        skipped(frame, "err 5");
        return;
    }
    // The rectangle's height lies along y, hence the 90 degrees taken off: a segment from (0, 0)
    // to (10, 10) gives 45 - 90 = -45. A segment less than 0.01 picture pixels wide counts as
    // upright and gets 0; the limit is scaled because the line already is.
    const double angle
        = std::abs(line.x1() - line.x2()) < 0.01 * s ? 0.0 : std::atan2(line.dy(), line.dx()) * 180.0 / M_PI - 90.0;
    const QTransform base = painter->transform();
    painter->translate(line.center());
    painter->rotate(angle);
    painter->drawRect(QRectF(QPointF(truncated(-w / 2), truncated(-h / 2)), QSizeF(w, h)));
    painter->setTransform(base);
}

void paintPolygon(QPainter *painter, const QJsonObject &roi, const SearchAreaFrame &frame)
{
    const QJsonArray points = list(roi, XEnum::AlgParamKey::PointList);
    const QString &xKey = key(XEnum::PointKey::pointX);
    const QString &yKey = key(XEnum::PointKey::pointY);
    QPolygonF polygon;
    polygon.reserve(points.size());
    for (const QJsonValue &value : points) {
        const QJsonObject point = value.toObject();
        const QJsonValue x = point.value(xKey);
        const QJsonValue y = point.value(yKey);
        // One point without x or y drops the whole polygon, as leaving the point out would change
        // its outline. A list entry that is no object ends here too. A coordinate that is present
        // but not a number is read as 0.
        if (x.isUndefined() || y.isUndefined()) {
            skipped(frame, "shapetype = AlgRoiType::Polygon, param err!!");
            return;
        }
        polygon << QPointF(x.toDouble() * frame.scale, y.toDouble() * frame.scale);
    }
    if (polygon.isEmpty())
        return;
    if (frame.overlayStrokes)
        strokePolygon(painter, polygon, Qt::OddEvenFill);
    else
        painter->drawPolygon(polygon, Qt::OddEvenFill);
}

} // namespace

// An unknown shape name draws nothing and logs nothing. A missing rectangle or circle key is also
// passed over silently, while a size that is not positive leaves a Debug line.
void paintSearchArea(QPainter *painter, const QJsonObject &roi, const QString &shape, const SearchAreaFrame &frame)
{
    using S = XEnum::RoiShape;
    const double s = frame.scale;
    if (shape == key(S::Rect)) {
        if (!hasAll<K>(roi, { K::RoiLeftTopX, K::RoiLeftTopY, K::RoiWidth, K::RoiHeight }))
            return;
        const Box box = boxOf(roi, frame);
        if (!(box.w > 0 && box.h > 0)) {
            skipped(frame, "err 1");
            return;
        }
        const QRectF rect(box.x * s, box.y * s, box.w * s, box.h * s);
        if (frame.overlayStrokes)
            strokeRect(painter, rect);
        else
            painter->drawRect(rect);
    } else if (shape == key(S::RotatedRect)) {
        paintTurnedRect(painter, roi, frame);
    } else if (shape == key(S::Circle)) {
        if (!hasAll<K>(roi, { K::CenterX, K::CenterY, K::Radius }))
            return;
        const double cx = number(roi, K::CenterX);
        const double cy = number(roi, K::CenterY);
        const double r = number(roi, K::Radius);
        if (!(r > 0)) {
            skipped(frame, "err 3");
            return;
        }
        // The circle's box is cut to whole painter units after scaling, whatever wholePixels says.
        const QRect bounds(truncated(cx * s - r * s), truncated(cy * s - r * s), truncated(2 * r * s),
                           truncated(2 * r * s));
        // The centre is taken through QRectF because QRect::center() gives whole numbers. A box 3
        // wide starting at 4 has its centre at 5.5 and a radius of 1.5.
        if (frame.overlayStrokes)
            strokeCircle(painter, QRectF(bounds).center(), bounds.width() / 2.0);
        else
            painter->drawEllipse(bounds);
    } else if (shape == key(S::LineSegment)) {
        paintLineBand(painter, roi, frame);
    } else if (shape == key(S::Polygon)) {
        paintPolygon(painter, roi, frame);
    }
}
