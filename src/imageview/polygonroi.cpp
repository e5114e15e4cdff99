// Polygon ROI item: vertex handles reshape it freely.
#include "imageview/polygonroi.h"

#include "imageview/controlitem.h"
#include "imageview/roirecord.h"

// Calls setPoints first because it creates the handles, then hides handle 0, the centre.
PolygonRoi::PolygonRoi(const QVector<QPointF> &vertices)
    : BaseRoi(3)
{
    setPoints(vertices);
    m_controlItems[0]->hide();
}

// Handle 0 is the centre and handle i + 1 belongs to vertex i. The handles start at (0, 0) and
// must all exist before the update with -1 moves them to their vertices.
void PolygonRoi::setPoints(const QVector<QPointF> &vertices)
{
    addControlItem(QPointF(0, 0), 0, Qt::SizeAllCursor);
    for (int i = 0; i < vertices.size(); ++i)
        addControlItem(QPointF(0, 0), i + 1, Qt::SizeAllCursor);
    m_polygon = QPolygonF(vertices);
    updateByControlItem(-1);
}

void PolygonRoi::replacePoints(const QVector<QPointF> &vertices)
{
    destroyControlItems();
    m_polygon.clear();
    setPoints(vertices);
}

bool PolygonRoi::updateByControlItem(int index)
{
    // A positive index copies a dragged handle into its vertex; a negative one places every handle
    // from the polygon.
    if (index > 0) {
        m_polygon[index - 1] = m_controlItems[index]->controlPos();
    } else if (index < 0) {
        for (int i = 0; i < m_polygon.size(); ++i)
            m_controlItems[i + 1]->setControlPos(m_polygon[i]);
    }
    QPointF mean;
    for (const QPointF &p : qAsConst(m_polygon))
        mean += p;
    // An empty polygon keeps (0, 0) instead of dividing by zero.
    if (!m_polygon.isEmpty())
        mean /= m_polygon.size();
    m_controlItems[0]->setControlPos(mean);
    prepareGeometryChange();
    m_outline = QPainterPath();
    m_outline.addPolygon(m_polygon);
    m_outline.closeSubpath();
    return true;
}

XStruct::RoiData PolygonRoi::getRoiData()
{
    XStruct::RoiData record = roiRecordOf(drawParam());
    // Scene coordinates include any move of the item.
    for (const QPointF &p : qAsConst(m_polygon))
        record.polygon.append(mapToScene(p));
    return record;
}
