// Geometry and text placement on drawings.
#include "core/utils_drawing.h"

#include <QFontInfo>
#include <QPainter>

#include <cmath>

QPointF Utils::rotatePoint(const QPointF &point, const QPointF &centre, double angleDegrees)
{
    const double a = angleDegrees * 0.017453292519943295;
    const double dx = point.x() - centre.x();
    const double dy = point.y() - centre.y();
    return QPointF(std::cos(a) * dx - std::sin(a) * dy + centre.x(), std::cos(a) * dy + std::sin(a) * dx + centre.y());
}

QPointF Utils::labelPosForPoints(const QVector<QPointF> &points, double offset)
{
    if (points.isEmpty())
        return QPointF(0, 0);
    double minX = points.first().x();
    double minY = points.first().y();
    bool nearTop = false;
    for (const QPointF &p : points) {
        minX = qMin(minX, p.x());
        minY = qMin(minY, p.y());
        if (p.y() <= 2 * offset)
            nearTop = true;
    }
    const double x = minX > 0 ? minX + 10 : 20;
    double y;
    if (!nearTop)
        y = minY - offset;
    else
        y = minY >= 0 ? offset + minY : offset;
    return QPointF(x, y);
}

void Utils::drawTextAlongLine(QPainter *painter, const QLineF &line, const QString &text, bool above)
{
    if (!painter)
        return;
    painter->save();
    const QFont font = painter->font();
    // A font sized in points has no pixel size of its own; use the size it resolves to.
    const int s = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    const int count = text.size();
    const double w = (count - 1) * font.wordSpacing() + double(s) * count;
    const double angle = std::abs(line.x2() - line.x1()) < 0.01
        ? 0.0
        : std::atan2(line.y2() - line.y1(), line.x2() - line.x1()) * 180.0 / M_PI;
    painter->translate(line.center());
    painter->rotate(angle);
    const double top = above ? -(s / 3 * 2) - s : s + s / 3 * 2;
    painter->drawText(QRectF(-w / 2, top, w, s), Qt::AlignCenter, text);
    painter->restore();
}
