// The search area a tool run used, drawn in the entry's status colour.
#include "imageview/overlayshapes.h"
#include "imageview/resultoverlay.h"

#include "core/logger.h"

#include <QPainter>
#include <QPolygonF>
#include <QTransform>

#include <cmath>

using namespace ResultOverlay;

namespace {

using K = XEnum::RoiKey;

double angleOf(const QJsonObject &roi)
{
    if (has(roi, K::AngleDegree))
        return number(roi, K::AngleDegree);
    if (has(roi, K::AngleRad))
        return number(roi, K::AngleRad) * 180.0 / M_PI;
    return 0;
}

} // namespace

void OverlayShapes::SearchRoiPaint(QPainter *painter, QJsonObject entry, const RenderState &state)
{
    if (state.toolEditing && state.runningState != int(XEnum::RunState::Cycle))
        return;
    if (!has(entry, XEnum::ToolResultKey::SearchRoiInfo))
        return;
    const QJsonObject info = entry.value(key(XEnum::ToolResultKey::SearchRoiInfo)).toObject();
    QJsonObject roi = info;
    QString shape = info.value(key(XEnum::AlgParamKey::roi_shape_type)).toString();
    if (info.value(key(XEnum::BlobResultKey::Roi)).isObject()) {
        roi = info.value(key(XEnum::BlobResultKey::Roi)).toObject();
        shape = roi.value(key(K::Shape)).toString();
    }
    const bool ok = entry.value(key(XEnum::RunResultKey::Success)).toString() == QLatin1String("OK");
    painter->setPen(pen(ok ? state.okColor : state.ngColor, wide(state)));

    using S = XEnum::RoiShape;
    const bool hasAngle = has(roi, K::AngleDegree) || has(roi, K::AngleRad);
    if (shape == key(S::Rect)) {
        if (!hasAll<K>(roi, { K::RoiLeftTopX, K::RoiLeftTopY, K::RoiWidth, K::RoiHeight }))
            return;
        const QRectF rect(number(roi, K::RoiLeftTopX), number(roi, K::RoiLeftTopY), number(roi, K::RoiWidth),
                          number(roi, K::RoiHeight));
        if (rect.width() > 0 && rect.height() > 0)
            strokeRect(painter, rect);
        else
            QLOG_DEBUG() << "RoiGraphicsView::SearchRoiPaint() err 1";
    } else if (shape == key(S::RotatedRect)) {
        const double w = number(roi, K::RoiWidth);
        const double h = number(roi, K::RoiHeight);
        QPointF centre;
        if (hasAll<K>(roi, { K::RoiLeftTopX, K::RoiLeftTopY, K::RoiWidth, K::RoiHeight }) && hasAngle)
            centre = QPointF(number(roi, K::RoiLeftTopX) + w / 2, number(roi, K::RoiLeftTopY) + h / 2);
        else if (hasAll<K>(roi, { K::CenterX, K::CenterY, K::RoiWidth, K::RoiHeight }) && hasAngle)
            centre = QPointF(number(roi, K::CenterX), number(roi, K::CenterY));
        else
            return;
        if (!(w > 0 && h > 0)) {
            QLOG_DEBUG() << "RoiGraphicsView::SearchRoiPaint() err 2";
            return;
        }
        painter->translate(centre);
        painter->rotate(angleOf(roi));
        painter->drawRect(QRectF(QPointF(truncated(-w / 2), truncated(-h / 2)), QSizeF(w, h)));
        if (state.searchRoiArrows) {
            paintArrowHead(QPointF(truncated(-w / 2), truncated(h / 2)), QPointF(truncated(-w / 2), truncated(-h / 2)),
                           painter, state);
            paintArrowHead(QPointF(truncated(w / 2), truncated(h / 2)), QPointF(truncated(w / 2), truncated(-h / 2)),
                           painter, state);
        }
        painter->setTransform(QTransform());
    } else if (shape == key(S::Circle)) {
        if (!hasAll<K>(roi, { K::CenterX, K::CenterY, K::Radius }))
            return;
        const double cx = number(roi, K::CenterX);
        const double cy = number(roi, K::CenterY);
        const double r = number(roi, K::Radius);
        if (r > 0)
            painter->drawEllipse(QRect(truncated(cx - r), truncated(cy - r), truncated(2 * r), truncated(2 * r)));
        else
            QLOG_DEBUG() << "RoiGraphicsView::SearchRoiPaint() err 3";
    } else if (shape == key(S::LineSegment)) {
        if (!hasAll<K>(roi, { K::StartX, K::StartY, K::EndX, K::EndY, K::RoiWidth, K::RoiHeight }))
            return;
        const QLineF line(number(roi, K::StartX), number(roi, K::StartY), number(roi, K::EndX), number(roi, K::EndY));
        const double w = number(roi, K::RoiWidth);
        const double h = number(roi, K::RoiHeight);
        if (line.p1() == line.p2()) {
            QLOG_DEBUG() << "RoiGraphicsView::SearchRoiPaint() err 4";
            return;
        }
        if (w <= 0 || h <= 0) {
            QLOG_DEBUG() << "RoiGraphicsView::SearchRoiPaint() err 5";
            return;
        }
        const double angle
            = std::abs(line.x1() - line.x2()) < 0.01 ? 0.0 : std::atan2(line.dy(), line.dx()) * 180.0 / M_PI - 90.0;
        painter->translate(line.center());
        painter->rotate(angle);
        painter->drawRect(QRectF(QPointF(truncated(-w / 2), truncated(-h / 2)), QSizeF(w, h)));
        painter->setTransform(QTransform());
    } else if (shape == key(S::Polygon)) {
        const QJsonArray points = list(roi, XEnum::AlgParamKey::PointList);
        const QString &xKey = key(XEnum::PointKey::pointX);
        const QString &yKey = key(XEnum::PointKey::pointY);
        QPolygonF polygon;
        polygon.reserve(points.size());
        for (const QJsonValue &value : points) {
            const QJsonObject point = value.toObject();
            const QJsonValue x = point.value(xKey);
            const QJsonValue y = point.value(yKey);
            if (x.isUndefined() || y.isUndefined()) {
                QLOG_DEBUG() << "RoiGraphicsView::SearchRoiPaint() shapetype = AlgRoiType::Polygon, param err!!";
                return;
            }
            polygon << QPointF(x.toDouble(), y.toDouble());
        }
        if (!polygon.isEmpty())
            strokePolygon(painter, polygon, Qt::OddEvenFill);
    }
}
