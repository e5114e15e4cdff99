// Rectangle ROI item: resizing by corner and edge handles, turning by the rotation handle.
#include "imageview/rectangleroi.h"

#include "imageview/controlitem.h"
#include "imageview/roirecord.h"

#include <cmath>

namespace {

// Turns every point about centre by angle (radians).
void turnPoints(QPolygonF &points, double angle, const QPointF &centre)
{
    // Each point keeps its distance r and only its direction changes. With y pointing down, a
    // positive angle turns clockwise on screen: (10, 0) about (0, 0) by a quarter turn becomes (0,
    // 10).
    for (QPointF &p : points) {
        const QPointF d = p - centre;
        const double r = std::hypot(d.x(), d.y());
        const double beta = std::atan2(d.y(), d.x());
        p = centre + QPointF(r * std::cos(beta + angle), r * std::sin(beta + angle));
    }
}

double distance(const QPointF &a, const QPointF &b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

QPainterPath closedPolygon(const QPolygonF &corners)
{
    QPainterPath path;
    // addPolygon leaves the path open and the corner list doesn't repeat its first point, so
    // closeSubpath supplies the fourth side.
    path.addPolygon(corners);
    path.closeSubpath();
    return path;
}

} // namespace

RectangleRoi::RectangleRoi(double x, double y, double width, double height, double angleDegrees, bool rotatable,
                           bool withHandles)
    : BaseRoi(rotatable ? 0 : 4)
    , m_rotatable(rotatable)
    , m_withHandles(withHandles)
{
    if (m_withHandles) {
        // Handle 0 is the centre, 1 to 4 are corners 0 to 3, and 5 to 8 are the edge middles
        // starting with edge 0-1. On a rotatable rectangle handle 2 turns the shape instead of
        // resizing it.
        const int cornerTwo = m_rotatable ? ControlItem::RotateCursorKind : int(Qt::SizeBDiagCursor);
        const int kinds[9]
            = { Qt::SizeAllCursor, Qt::SizeFDiagCursor, cornerTwo,         Qt::SizeFDiagCursor, Qt::SizeBDiagCursor,
                Qt::SizeVerCursor, Qt::SizeHorCursor,   Qt::SizeVerCursor, Qt::SizeHorCursor };
        for (int i = 0; i < 9; ++i)
            addControlItem(QPointF(0, 0), i, kinds[i]);
        m_controlItems[0]->hide();
    }
    m_angle = angleDegrees * M_PI / 180.0;
    const QPointF corner0 = mapFromScene(QPointF(x, y));
    m_polygon = QPolygonF(
        { corner0, corner0 + QPointF(width, 0), corner0 + QPointF(width, height), corner0 + QPointF(0, height) });
    // Comes last: an index below 1 turns the still unturned corners by m_angle and then places the
    // handles.
    updateByControlItem(-1);
}

// Changes m_polygon in place and keeps the change only if the shape is accepted. An index below 1
// applies the whole of m_angle, so it expects unturned corners; 1 to 8 read a control item and
// need the handles to exist.
bool RectangleRoi::updateByControlItem(int index)
{
    const QPolygonF savedPolygon = m_polygon;
    const double savedAngle = m_angle;
    QPolygonF &c = m_polygon;
    const QPointF centre = (c[0] + c[2]) / 2;

    if (index < 1) {
        turnPoints(c, m_angle, centre);
    } else if (index == 2 && m_rotatable) {
        const QPointF handle = m_controlItems[index]->controlPos();
        // Only the handle's direction from the centre counts, not its distance, so the size stays
        // the same.
        const double delta = std::atan2(handle.y() - centre.y(), handle.x() - centre.x())
            - std::atan2(c[1].y() - centre.y(), c[1].x() - centre.x());
        m_angle += delta;
        turnPoints(c, delta, centre);
    } else if (index <= 4) {
        // dragged corner, fixed diagonal corner, corner sharing the fixed one's edge, last corner
        static const int plan[5][4]
            = { { 0, 0, 0, 0 }, { 0, 2, 3, 1 }, { 1, 3, 2, 0 }, { 2, 0, 1, 3 }, { 3, 1, 0, 2 } };
        const int *corner = plan[index];
        const QPointF p = m_controlItems[index]->controlPos();
        const QPointF q = c[corner[1]];
        const double d = distance(p, q);
        const double phi = std::atan2(p.y() - q.y(), p.x() - q.x());
        // Projects the diagonal q to p onto the width direction, which keeps the corners square at
        // any angle. At angle 0, dragging corner 0 to (2, 1) with q = (10, 8) gives a = (2, 8) and
        // the last corner (10, 1).
        const QPointF a = q + d * std::cos(phi - m_angle) * QPointF(std::cos(m_angle), std::sin(m_angle));
        c[corner[0]] = p;
        c[corner[2]] = a;
        c[corner[3]] = p + q - a;
    } else if (index <= 8) {
        const ControlItem *handle = m_controlItems[index];
        const QPointF step = handle->controlPos() - handle->previousPos();
        // u is the edge's normal; movement along the edge is dropped. At angle 0 a step of (3, -5)
        // on handle 5 gives along = 5 and a shift of (0, -5).
        const double u = (index == 5 || index == 7) ? m_angle - 1.5707963265 : m_angle;
        const double along = std::hypot(step.x(), step.y()) * std::cos(std::atan2(step.y(), step.x()) - u);
        const QPointF shift = along * QPointF(std::cos(u), std::sin(u));
        const int first = index - 5;
        c[first] += shift;
        // The modulo lets handle 8 move corners 3 and 0.
        c[(first + 1) % 4] += shift;
    }

    // A refused shape puts corners and angle back together, since they must agree; handles, edge
    // lines and outline haven't been touched yet.
    if (!isShapeAcceptable(closedPolygon(m_polygon))) {
        m_polygon = savedPolygon;
        m_angle = savedAngle;
        return false;
    }
    prepareGeometryChange();
    placeHandles();
    updateEdgeLines(showEdgeLines());
    m_outline = closedPolygon(m_polygon);
    return true;
}

void RectangleRoi::placeHandles()
{
    if (!m_withHandles)
        return;
    const QPolygonF &c = m_polygon;
    const QPointF positions[9]
        = { (c[0] + c[2]) / 2, c[0], c[1], c[2], c[3], (c[0] + c[1]) / 2, (c[1] + c[2]) / 2, (c[2] + c[3]) / 2,
            (c[3] + c[0]) / 2 };
    // This includes the handle being dragged, so one pulled off its corner or edge middle returns
    // to it.
    for (int i = 0; i < 9; ++i)
        m_controlItems[i]->setControlPos(positions[i]);
}

bool RectangleRoi::isOutOfSizeRange()
{
    const double width = distance(m_polygon[1], m_polygon[0]);
    const double height = distance(m_polygon[2], m_polygon[1]);
    // Sides exactly at a limit are still in range.
    return width < minSize() || height < minSize() || width > maxSize() || height > maxSize();
}

QLineF RectangleRoi::getTopEdge()
{
    return QLineF(m_polygon[0], m_polygon[1]);
}

void RectangleRoi::updateEdgeLines(bool show)
{
    if (!show)
        return;
    m_edgeLines = { QLine(m_polygon[0].toPoint(), m_polygon[1].toPoint()),
                    QLine(m_polygon[3].toPoint(), m_polygon[2].toPoint()) };
}

XStruct::RoiData RectangleRoi::getRoiData()
{
    XStruct::RoiData record = roiRecordOf(drawParam());
    QPolygonF unturned = m_polygon;
    turnPoints(unturned, -m_angle, (m_polygon[0] + m_polygon[2]) / 2);
    // Takes the minimum, not corner 0, because a drag past the fixed corner reorders them: at
    // angle 0, corner 0 dragged to (50, 48) with corner 2 at (10, 8) leaves the top left at (10,
    // 8).
    double minX = unturned[0].x();
    double minY = unturned[0].y();
    for (const QPointF &p : qAsConst(unturned)) {
        minX = std::min(minX, p.x());
        minY = std::min(minY, p.y());
    }
    const QPointF topLeft = mapToScene(QPointF(minX, minY));
    // Entries 0 to 4 follow the constructor's x, y, width, height and degrees; the polygon holds
    // the turned corners.
    record.shapeParams[0] = topLeft.x();
    record.shapeParams[1] = topLeft.y();
    record.shapeParams[2] = double(float(distance(unturned[1], unturned[0])));
    record.shapeParams[3] = double(float(distance(unturned[3], unturned[0])));
    record.shapeParams[4] = double(float(m_angle * 180.0 / M_PI));
    for (const QPointF &p : qAsConst(m_polygon))
        record.polygon.append(mapToScene(p));
    return record;
}
