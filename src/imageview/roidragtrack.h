// What a ROI item remembers of a drag by the mouse.
#pragma once

#include <QMap>
#include <QPointF>

class QGraphicsItem;

// Whether the item was dragged since the last release, whether it drags itself out of its
// parent's group, and where each child ROI sat in the scene when last seen. GUI thread only.
class RoiDragTrack
{
public:
    bool moved() const { return m_moved; }
    void setMoved(bool moved) { m_moved = moved; }
    bool dragsItself() const { return m_selfDrag; }
    void setDragsItself(bool self) { m_selfDrag = self; }

    void recordChild(QGraphicsItem *child, const QPointF &scenePosition);
    // Whether the child was recorded, and somewhere else than scenePosition.
    bool childMovedFrom(QGraphicsItem *child, const QPointF &scenePosition) const;

private:
    bool m_moved = false;
    bool m_selfDrag = false;
    QMap<QGraphicsItem *, QPointF> m_childPositions;
};
