// Geometry and text placement on drawings.
#pragma once

#include <QLineF>
#include <QPointF>
#include <QString>
#include <QVector>

class QPainter;

namespace Utils {

QPointF rotatePoint(const QPointF &point, const QPointF &centre, double angleDegrees);
QPointF labelPosForPoints(const QVector<QPointF> &points, double offset);
void drawTextAlongLine(QPainter *painter, const QLineF &line, const QString &text, bool above);

} // namespace Utils
