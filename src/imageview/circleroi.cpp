// Circle ROI item: the radius handle resizes it.
#include "imageview/circleroi.h"

#include "imageview/controlitem.h"
#include "imageview/roiitemhost.h"
#include "imageview/roirecord.h"
#include "model/tooltyperecord.h"
#include "model/xenum.h"

#include <cmath>

namespace {

// Keeps a circle region as a centre in item coordinates and a radius, and rebuilds its outline
// from these two whenever a handle changes. With an index below 1, updateByControlItem places both
// handles from the stored values, which is how the constructor gets its first outline. With the
// radius handle the flow is reversed: the handle's position gives the radius. getRoiData maps the
// centre back to scene coordinates for the record.
QPainterPath circlePath(const QPointF &centre, double radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// The tools that search the ring between their tool circle and its exclude circle.
bool searchesARing(const QString &toolType)
{
    return ToolTypes::record(toolType).searchesRing;
}

} // namespace

CircleRoi::CircleRoi(double centerX, double centerY, double radius)
    : BaseRoi(1)
    , m_radius(radius)
{
    addControlItem(QPointF(0, 0), 0, Qt::SizeAllCursor);
    addControlItem(QPointF(0, 0), 1, Qt::SizeHorCursor);
    m_controlItems[0]->hide();
    m_center = mapFromScene(QPointF(centerX, centerY));
    updateByControlItem(-1);
}

bool CircleRoi::updateByControlItem(int index)
{
    if (index < 1) {
        m_controlItems[0]->setControlPos(m_center);
        m_controlItems[1]->setControlPos(m_center + QPointF(m_radius, 0));
    } else {
        const QPointF handle = m_controlItems[index]->controlPos();
        const double oldRadius = m_radius;
        m_radius = std::hypot(handle.x() - m_center.x(), handle.y() - m_center.y());
        // The new radius is tried on a temporary outline, so a refusal only has to restore
        // m_radius. The false result makes ControlItem put the handle back too.
        if (!isShapeAcceptable(circlePath(m_center, m_radius))) {
            m_radius = oldRadius;
            return false;
        }
    }
    prepareGeometryChange();
    m_outline = circlePath(m_center, m_radius);
    if (RoiSceneHooks *hooks = sceneHooks())
        hooks->reportRoi(this);
    return true;
}

bool CircleRoi::isOutOfSizeRange()
{
    return m_radius < minSize() || m_radius > maxSize();
}

// Direction from the centre to the radius handle, in radians. A drag leaves the handle where the
// mouse put it, so a handle at (10, 10) from the centre gives about 0.785, or 45 degrees.
double CircleRoi::getAngle()
{
    // A handle can ask for the angle while it is being constructed, before both are in the list.
    if (m_controlItems.size() < 2)
        return 0;
    const QPointF handle = m_controlItems[1]->controlPos();
    return std::atan2(handle.y() - m_center.y(), handle.x() - m_center.x());
}

QLineF CircleRoi::getTopEdge()
{
    return QLineF(m_center.x() - m_radius, m_center.y() - m_radius, m_center.x() + m_radius, m_center.y() - m_radius);
}

XStruct::RoiData CircleRoi::getRoiData()
{
    XStruct::RoiData record = roiRecordOf(drawParam());
    const QPointF centre = mapToScene(m_center);
    record.shapeParams[0] = centre.x();
    record.shapeParams[1] = centre.y();
    // The radius is rounded to single precision: 10.1 goes into the record as about 10.10000038.
    record.shapeParams[2] = double(float(m_radius));
    return record;
}

bool CircleRoi::movesOnlyWithParent() const
{
    const XStruct::DrawRoiParam param = drawParam();
    return param.isExclude && searchesARing(param.algType) && dynamic_cast<const CircleRoi *>(parentItem());
}
