// Key reading and pens shared by the result overlays of the tool types.
#pragma once

#include "imageview/renderstate.h"
#include "model/xenum.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QString>

class QPainter;

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <unordered_map>

namespace ResultOverlay {

// The key's name, made once per enum: overlays look up several keys for every entry they draw.
template<typename E> const QString &key(E k)
{
    static const std::unordered_map<int32_t, QString> names = [] {
        std::unordered_map<int32_t, QString> made;
        for (const auto &entry : XEnum::tables<E>().valueToName)
            made.emplace(entry.first, QString::fromStdString(entry.second));
        return made;
    }();
    return names.at(static_cast<int32_t>(k));
}

template<typename E> bool has(const QJsonObject &object, E k)
{
    return object.contains(key(k));
}

// Whether the object holds every one of the keys.
template<typename E> bool hasAll(const QJsonObject &object, std::initializer_list<E> keys)
{
    for (const E k : keys) {
        if (!has(object, k))
            return false;
    }
    return true;
}

template<typename E> double number(const QJsonObject &object, E k)
{
    return object.value(key(k)).toDouble();
}

// An array value, or an empty list when the value is anything else.
template<typename E> QJsonArray list(const QJsonObject &object, E k)
{
    return object.value(key(k)).toArray();
}

// Truncates toward zero; numbers from the sensor that are not finite give 0, huge ones are clamped.
inline int truncated(double value)
{
    return std::isfinite(value) ? int(std::trunc(std::clamp(value, -2e9, 2e9))) : 0;
}

// Truncates toward zero. NaN gives 0 and values beyond int the nearest int, where a plain conversion would be
// undefined.
inline int truncatedToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

// Whether every point lies within reach of any picture. A sensor reports nothing farther; a dashed pen
// along a line that long would have Qt lay dashes without end, so such a shape is left out.
inline bool withinReach(const QPolygonF &polygon)
{
    constexpr double Reach = 1 << 20;
    return std::all_of(polygon.cbegin(), polygon.cend(), [](const QPointF &point) {
        return std::abs(point.x()) <= Reach && std::abs(point.y()) <= Reach; // false for NaN too
    });
}

inline QPen pen(const QColor &colour, double width, Qt::PenStyle style = Qt::SolidLine)
{
    return QPen(QBrush(colour), width, style, Qt::SquareCap, Qt::BevelJoin);
}

inline double wide(const RenderState &state)
{
    return 2.0 * state.resultPenWidth;
}

inline QColor statusColour(const RenderState &state, bool status)
{
    return status ? state.okColor : state.ngColor;
}

// The item's RenderInfo object when it holds Status; false when it draws nothing.
inline bool renderRecord(const QJsonValue &item, QJsonObject &record, bool &status)
{
    const QJsonObject object = item.toObject();
    if (!has(object, XEnum::ToolResultKey::RenderInfo))
        return false;
    record = object.value(key(XEnum::ToolResultKey::RenderInfo)).toObject();
    if (!has(record, XEnum::BlobResultKey::Status))
        return false;
    status = record.value(key(XEnum::BlobResultKey::Status)).toBool();
    return true;
}

// Draws the outline of an axis-parallel rectangle with the painter's pen. When its corners lie on whole
// pixels under a whole-pixel shift and the pen is at least two pixels wide, it is drawn without
// antialiasing: its edges then end on whole pixels, at most part of a pixel from where the smoothed
// stroke fades out, and the smoothed stroke of a wide pen costs several times as much. A box of a solid pen
// with bevelled corners is then filled row by row with the pixels that stroke would set, at
// a third of its cost.
void strokeRect(QPainter *painter, const QRectF &rect);

// Draws a closed outline with the painter's pen and brush. A long one drawn smoothed with a solid
// opaque pen and no brush is stroked in pieces that meet halfway along an edge, so every corner keeps
// its join: the smoothing rasterizer walks the whole outline again for each band of rows it fills,
// which makes one outline of a thousand corners cost far more than thirty short ones.
void strokePolygon(QPainter *painter, const QPolygonF &polygon, Qt::FillRule rule);

// Draws the circle of the given radius about centre with the painter's pen and brush. Drawn smoothed with a solid
// opaque pen wider than a pixel and no brush, into a picture whose pixels can be written straight, its stroke is laid
// as the ring between the circles half the pen's width outside and inside it (SmoothRing): the painter strokes a
// circle as curves, which its smoothing rasterizer walks many times over, at ten times the cost of a box's stroke.
void strokeCircle(QPainter *painter, const QPointF &centre, double radius);

} // namespace ResultOverlay
