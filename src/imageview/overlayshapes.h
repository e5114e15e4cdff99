// Drawing steps the tool result overlays share: shapes in ROI keys, turned points and boxes, arrowheads,
// benchmarks, status ROIs and the search area.
#pragma once

#include "imageview/renderstate.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointF>
#include <QString>

#include <array>

class QPainter;
class QPainterPath;

namespace OverlayShapes {

// Draws a shape in ROI keys (Shape, its geometry keys, optional Text) with the painter's pen; mirror turns it the
// other way.
void paintShapeJson(QPainter *painter, const QJsonObject &shape, bool mirror);
// The hover band along a Rect, RotatedRect or Circle ROI; path is left as it was for another shape.
void getRoiPainterPath(const QJsonObject &roi, QPainterPath &path);
// circle: centre x, centre y, radius; left unchanged when false.
bool readCircle(const QJsonObject &object, std::array<double, 3> &circle);
// An orange cross turned by 45 degrees with its text.
void paintCrossMark(QPainter *painter, double x, double y, const QString &text);
QPointF rotatePoint(const QPointF &centre, const QPointF &point, double degrees);
void paintArrowHead(const QPointF &from, const QPointF &to, QPainter *painter, const RenderState &state);
void paintRotatedBox(QPainter *painter, double x, double y, double width, double height, double degrees,
                     const QString &label, int fontSize);
// The benchmark in the status colour and the fixed benchmark of a render record, thin.
void paintBenchmarks(QPainter *painter, const QJsonObject &record, bool status, const RenderState &state);
// The Roi of every render record, in its status colour, wide.
void paintStatusRois(QPainter *painter, const QJsonArray &items, const RenderState &state);
// The search area of a result entry, unless a tool is edited outside the cycle run.
void SearchRoiPaint(QPainter *painter, QJsonObject entry, const RenderState &state);

} // namespace OverlayShapes
