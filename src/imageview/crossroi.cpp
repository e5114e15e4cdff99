// Cross ROI item: marks a point; the rotatable kind turns towards the mouse.
#include "imageview/crossroi.h"

#include "imageview/controlitem.h"
#include "imageview/roirecord.h"

#include <QDebug>

#include <cmath>

// Keeps a cross as a centre, an angle in radians and half its length, and derives handles and
// outline from them. Dragging the rotation handle changes only the angle. An index of 0 or below
// rebuilds everything from the stored values, which is how the constructor gets its first outline.
// getRoiData converts back to a scene centre, degrees and the full length.
CrossRoi::CrossRoi(double centerX, double centerY, double angleDegrees, double length, bool rotatable)
    : BaseRoi(rotatable ? 7 : 8)
    , m_rotatable(rotatable)
{
    addControlItem(QPointF(0, 0), 0, Qt::SizeAllCursor);
    if (m_rotatable)
        addControlItem(QPointF(0, 0), 1, ControlItem::RotateCursorKind);
    m_controlItems[0]->show();
    m_angle = angleDegrees * M_PI / 180.0;
    m_center = mapFromScene(QPointF(centerX, centerY));
    qDebug() << "Center:" << m_center;
    m_halfLength = length * 0.5;
    updateByControlItem(-1);
}

double CrossRoi::armLength() const
{
    // The drawn arm grows with the scale factor while the stored half length stays the same: 30 is
    // drawn as 30 at a factor of 1.5 and as 60 at 3.
    return m_halfLength * m_scaleFactor / 1.5;
}

QPainterPath CrossRoi::crossPath(const QPointF &armEnd) const
{
    // v is one arm; the other line is v turned by 90 degrees. For v = (3, 4) it runs from (-4, 3)
    // to (4, -3) around the centre.
    const QPointF v = armEnd - m_center;
    QPainterPath path;
    path.moveTo(m_center - v);
    path.lineTo(armEnd);
    path.moveTo(m_center + QPointF(-v.y(), v.x()));
    path.lineTo(m_center + QPointF(v.y(), -v.x()));
    return path;
}

QPainterPath CrossRoi::shape() const
{
    // Thin lines are hard to hit, so the ellipse filling the outline's bounds counts as the item's
    // area.
    QPainterPath disc;
    disc.addEllipse(m_outline.boundingRect());
    return disc;
}

bool CrossRoi::updateByControlItem(int index)
{
    const double a = armLength();
    if (index > 0 && index < m_controlItems.size()) {
        const QPointF handle = m_controlItems[index]->controlPos();
        // Adds the difference between the handle's direction and the present one to m_angle. With
        // m_angle at 370 degrees and the handle at 20, this gives 370 + 20 - 10 = 380, so full
        // turns are kept.
        const double turned = m_angle + std::atan2(handle.y() - m_center.y(), handle.x() - m_center.x())
            - std::atan2(a * std::sin(m_angle), a * std::cos(m_angle));
        const QPointF armEnd = m_center + a * QPointF(std::cos(turned), std::sin(turned));
        const QPainterPath candidate = crossPath(armEnd);
        if (!isShapeAcceptable(candidate))
            return false;
        m_angle = turned;
        // Only the direction of the mouse counts: the handle is put back on the end of the arm,
        // however far away it was dragged.
        m_controlItems[index]->setControlPos(armEnd);
        prepareGeometryChange();
        m_outline = candidate;
        return true;
    }
    const QPointF armEnd = m_center + a * QPointF(std::cos(m_angle), std::sin(m_angle));
    const QRectF bounds = crossPath(armEnd).boundingRect();
    const bool finite = std::isfinite(bounds.left()) && std::isfinite(bounds.right()) && std::isfinite(bounds.top())
        && std::isfinite(bounds.bottom());
    if (index == 0 && !finite)
        return false; // after a zoom change a cross at the limits of double keeps its outline rather than overflow
    m_controlItems[0]->setControlPos(m_center);
    // The second handle exists only on the rotatable kind.
    if (m_rotatable)
        m_controlItems[1]->setControlPos(armEnd);
    prepareGeometryChange();
    m_outline = crossPath(armEnd);
    return true;
}

XStruct::RoiData CrossRoi::getRoiData()
{
    XStruct::RoiData record = roiRecordOf(drawParam());
    const QPointF centre = mapToScene(m_center);
    qDebug() << "tPoint:" << centre;
    record.shapeParams[0] = centre.x();
    record.shapeParams[1] = centre.y();
    record.shapeParams[2] = m_angle * 180.0 / M_PI;
    // Undoes the halving in the constructor and leaves out the drawing scale, so the length in the
    // record doesn't depend on the zoom.
    record.shapeParams[3] = m_halfLength * 2;
    return record;
}
