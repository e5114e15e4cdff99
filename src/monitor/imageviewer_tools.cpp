// The run-monitor picture's tool overlays: five tool kinds, their search areas and arrowheads.
#include "imageview/resultoverlay.h"
#include "monitor/imageviewer.h"

#include "core/logger.h"

#include <QPainter>
#include <QPolygon>
#include <QTransform>

#include <cmath>

using namespace ResultOverlay;

namespace {

using R = XEnum::ToolResultKey;
using K = XEnum::RoiKey;

bool hasPoint(const QJsonObject &object)
{
    return has(object, XEnum::PointKey::pointX) && has(object, XEnum::PointKey::pointY);
}

} // namespace

void Imageviewer::paintToolResults(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setFont(m_textFont);
    m_searchRoiArrows = false;
    if (!has(m_content, R::ResultList))
        return;
    const double s = m_zoom;
    const auto scaledPoint = [s](const QJsonObject &o) {
        return QPoint(truncated(number(o, XEnum::PointKey::pointX) * s),
                      truncated(number(o, XEnum::PointKey::pointY) * s));
    };
    const auto scaledLine = [s](const QJsonObject &o) {
        return QLine(truncated(number(o, R::StartX) * s), truncated(number(o, R::StartY) * s),
                     truncated(number(o, R::EndX) * s), truncated(number(o, R::EndY) * s));
    };
    for (const QJsonValue &value : list(m_content, R::ResultList)) {
        const QJsonObject entry = value.toObject();
        // Every entry starts without arrowheads: only a line tool's own search area gets them.
        m_searchRoiArrows = false;
        const QString kind = entry.value(key(XEnum::AlgKey::AlgType)).toString();
        using T = XEnum::ToolType;
        if (kind == key(T::PositionCorrection)) {
            if (has(entry, R::PatternInfo)) {
                const QJsonObject patternInfo = entry.value(key(R::PatternInfo)).toObject();
                for (const QJsonValue &patternValue : list(patternInfo, R::ResultList)) {
                    const QJsonObject pattern = patternValue.toObject();
                    painter->setPen(pen(m_okColor, 3, Qt::DashLine));
                    const double w = number(pattern, R::RoiWidth) * s;
                    const double h = number(pattern, R::RoiHeight) * s;
                    const QPointF centre(number(pattern, R::RoiLeftTopX) * s + w / 2,
                                         number(pattern, R::RoiLeftTopY) * s + h / 2);
                    painter->translate(centre);
                    painter->rotate(number(pattern, R::angle) * 180.0 / M_PI);
                    painter->drawRect(QRectF(QPointF(truncated(-w / 2), truncated(-h / 2)), QSizeF(w, h)));
                    painter->setTransform(QTransform());
                    painter->setPen(pen(m_okColor, 1));
                    for (const QJsonValue &point : list(pattern, R::ResultList))
                        painter->drawPoint(scaledPoint(point.toObject()));
                }
            } else if (has(entry, R::ResultList)) {
                painter->setPen(pen(m_okColor, 4));
                for (const QJsonValue &point : list(entry, R::ResultList))
                    painter->drawPoint(scaledPoint(point.toObject()));
            }
        } else if (kind == key(T::ShapeFindCircle)) {
            for (const QJsonValue &circleValue : list(entry, R::ResultList)) {
                const QJsonObject circle = circleValue.toObject();
                if (!hasPoint(circle) || !has(circle, R::radius))
                    continue;
                painter->setPen(pen(m_okColor, 2));
                const double x = number(circle, XEnum::PointKey::pointX);
                const double y = number(circle, XEnum::PointKey::pointY);
                const double r = number(circle, R::radius);
                painter->drawEllipse(QRect(truncated(x * s - r * s), truncated(y * s - r * s), truncated(2 * r * s),
                                           truncated(2 * r * s)));
            }
        } else if (kind == key(T::ShapeFindLine)) {
            for (const QJsonValue &lineValue : list(entry, R::ResultList)) {
                const QJsonObject line = lineValue.toObject();
                if (!has(line, R::StartX) || !has(line, R::StartY) || !has(line, R::EndX) || !has(line, R::EndY))
                    continue;
                painter->setPen(pen(m_okColor, 2));
                painter->drawLine(scaledLine(line));
            }
            m_searchRoiArrows = true;
        } else if (kind == key(T::EdgeHasOrNot) || kind == key(T::EdgeCounter)) {
            painter->setPen(pen(m_okColor, 2));
            for (const QJsonValue &edgeValue : list(entry, R::EdgeList)) {
                const QJsonObject edge = edgeValue.toObject();
                if (!has(edge, R::StartX) || !has(edge, R::StartY) || !has(edge, R::EndX) || !has(edge, R::EndY)) {
                    QLOG_DEBUG() << "ToolType::EdgeHasOrNot result err!!!!!!!!!!!!!!!!!!";
                    continue;
                }
                painter->drawLine(scaledLine(edge));
            }
        } else if (kind == key(T::CharIdentify)) {
            for (const QJsonValue &characterValue : list(entry, R::ResultList)) {
                const QJsonObject character = characterValue.toObject();
                painter->setPen(pen(Qt::green, 2));
                const double w = number(character, R::RoiWidth) * s;
                const double h = number(character, R::RoiHeight) * s;
                const QPointF centre(number(character, R::RoiLeftTopX) * s + w / 2,
                                     number(character, R::RoiLeftTopY) * s + h / 2);
                painter->translate(centre);
                painter->rotate(number(character, R::AngleDegree));
                painter->drawText(QPoint(truncated(-w / 2), truncated(-4 - h / 2)),
                                  character.value(key(R::ResultStr)).toString());
                painter->drawRect(QRectF(QPointF(truncated(-w / 2), truncated(-h / 2)), QSizeF(w, h)));
                painter->setTransform(QTransform());
            }
        } else {
            continue;
        }
        SearchRoiPaint(painter, entry);
    }
}

void Imageviewer::SearchRoiPaint(QPainter *painter, const QJsonObject &entry)
{
    if (!has(entry, R::SearchRoiInfo))
        return;
    const QJsonObject roi = entry.value(key(R::SearchRoiInfo)).toObject();
    const QString shape = roi.value(key(XEnum::AlgParamKey::roi_shape_type)).toString();
    const double s = m_zoom;
    painter->setPen(pen(m_accentColor, 3));
    using S = XEnum::RoiShape;
    if (shape == key(S::Rect)) {
        if (!hasAll<K>(roi, { K::RoiLeftTopX, K::RoiLeftTopY, K::RoiWidth, K::RoiHeight }))
            return;
        const int x = truncated(number(roi, K::RoiLeftTopX));
        const int y = truncated(number(roi, K::RoiLeftTopY));
        const int w = truncated(number(roi, K::RoiWidth));
        const int h = truncated(number(roi, K::RoiHeight));
        if (w > 0 && h > 0)
            painter->drawRect(QRectF(x * s, y * s, w * s, h * s));
    } else if (shape == key(S::RotatedRect)) {
        if (!hasAll<K>(roi, { K::RoiLeftTopX, K::RoiLeftTopY, K::RoiWidth, K::RoiHeight })
            || !(has(roi, K::AngleDegree) || has(roi, K::AngleRad)))
            return;
        const int x = truncated(number(roi, K::RoiLeftTopX));
        const int y = truncated(number(roi, K::RoiLeftTopY));
        const int w = truncated(number(roi, K::RoiWidth));
        const int h = truncated(number(roi, K::RoiHeight));
        if (w <= 0 || h <= 0)
            return;
        const double angle
            = has(roi, K::AngleDegree) ? number(roi, K::AngleDegree) : number(roi, K::AngleRad) * 180.0 / M_PI;
        const double ws = w * s;
        const double hs = h * s;
        painter->translate(QPointF((x + w / 2.0) * s, (y + h / 2.0) * s));
        painter->rotate(angle);
        painter->drawRect(QRectF(QPointF(truncated(-ws / 2), truncated(-hs / 2)), QSizeF(ws, hs)));
        if (m_searchRoiArrows) {
            paintArrow(QPoint(truncated(-ws / 2), truncated(hs / 2)), QPoint(truncated(-ws / 2), truncated(-hs / 2)),
                       painter);
            paintArrow(QPoint(truncated(ws / 2), truncated(hs / 2)), QPoint(truncated(ws / 2), truncated(-hs / 2)),
                       painter);
        }
        painter->setTransform(QTransform());
    } else if (shape == key(S::Circle)) {
        if (!hasAll<K>(roi, { K::CenterX, K::CenterY, K::Radius }))
            return;
        const double cx = number(roi, K::CenterX);
        const double cy = number(roi, K::CenterY);
        const double r = number(roi, K::Radius);
        if (r > 0)
            painter->drawEllipse(QRect(truncated(cx * s - r * s), truncated(cy * s - r * s), truncated(2 * r * s),
                                       truncated(2 * r * s)));
    } else if (shape == key(S::LineSegment)) {
        if (!hasAll<K>(roi, { K::StartX, K::StartY, K::EndX, K::EndY, K::RoiWidth, K::RoiHeight }))
            return;
        const QLineF line(number(roi, K::StartX) * s, number(roi, K::StartY) * s, number(roi, K::EndX) * s,
                          number(roi, K::EndY) * s);
        const double w = number(roi, K::RoiWidth) * s;
        const double h = number(roi, K::RoiHeight) * s;
        if (line.p1() == line.p2() || w <= 0 || h <= 0)
            return;
        const double angle
            = std::abs(line.x1() - line.x2()) < 0.01 * s ? 0.0 : std::atan2(line.dy(), line.dx()) * 180.0 / M_PI - 90.0;
        painter->translate(line.center());
        painter->rotate(angle);
        painter->drawRect(QRectF(QPointF(truncated(-w / 2), truncated(-h / 2)), QSizeF(w, h)));
        painter->setTransform(QTransform());
    } else if (shape == key(S::Polygon)) {
        QPolygonF polygon;
        for (const QJsonValue &value : list(roi, XEnum::AlgParamKey::PointList)) {
            const QJsonObject point = value.toObject();
            if (!hasPoint(point)) {
                QLOG_DEBUG() << "FormImageEx::SearchRoiPaint() shapetype = AlgRoiType::Polygon, param err!!";
                return;
            }
            polygon << QPointF(number(point, XEnum::PointKey::pointX) * s, number(point, XEnum::PointKey::pointY) * s);
        }
        if (!polygon.isEmpty())
            painter->drawPolygon(polygon, Qt::OddEvenFill);
    }
}

void Imageviewer::paintArrow(const QPoint &from, const QPoint &tip, QPainter *painter)
{
    const double L = ArrowSize;
    const double theta = std::atan2(double(tip.y() - from.y()), double(tip.x() - from.x()));
    const QPoint left(tip.x() + int(-L * std::cos(theta) - (L / 2) * std::sin(theta)),
                      tip.y() + int((L / 2) * std::cos(theta) - L * std::sin(theta)));
    const QPoint right(tip.x() + int((L / 2) * std::sin(theta) - L * std::cos(theta)),
                       tip.y() - int((L / 2) * std::cos(theta) + L * std::sin(theta)));
    const QBrush previous = painter->brush();
    painter->setBrush(QBrush(m_accentColor, Qt::SolidPattern));
    painter->drawPolygon(QPolygon({ tip, left, right }), Qt::OddEvenFill);
    painter->setBrush(previous);
    QLOG_DEBUG() << "arrow tip" << tip;
    QLOG_DEBUG() << "arrow left" << left;
    QLOG_DEBUG() << "arrow right" << right;
}
