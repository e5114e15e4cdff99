// What a ROI item remembers of a drag by the mouse.
#include "imageview/roidragtrack.h"

void RoiDragTrack::recordChild(QGraphicsItem *child, const QPointF &scenePosition)
{
    m_childPositions.insert(child, scenePosition);
}

bool RoiDragTrack::childMovedFrom(QGraphicsItem *child, const QPointF &scenePosition) const
{
    const auto recorded = m_childPositions.constFind(child);
    return recorded != m_childPositions.constEnd() && recorded.value() != scenePosition;
}
