// What the ROI scene was last asked to draw, and the polygon being drawn by mouse.
#include "imageview/roidrawrequest.h"

#include "imageview/polygonroi.h"
#include "imageview/roirecord.h"

#include <QColor>

// Only the pointer to an earlier polygon is dropped; the item itself stays in its scene.
void RoiDrawRequest::arm(const XStruct::DrawRoiParam &param)
{
    m_drawing = true;
    m_param = param;
    m_pendingShape = param.shape;
    m_vertices.clear();
    m_polygon = nullptr;
}

// The draw record, vertices and polygon stay, so an item created later still takes its kind from
// the record.
void RoiDrawRequest::cancel()
{
    m_pendingShape = NoShape;
    m_drawing = false;
}

// The draw mode is not taken over: it stays that of the last arm(), and itemCreated() goes by it.
void RoiDrawRequest::adoptRecord(const XStruct::RoiData &record)
{
    m_param.algType = record.algType;
    m_param.shape = quint16(record.shape);
    m_param.isExclude = record.isExclude;
    m_param.isSearchArea = record.isSearchArea;
    m_param.isOcrResult = record.isOcrResult;
    m_param.text = record.text;
    m_param.hasHandles = record.hasHandles;
    m_param.isMultiClsRoi = record.isMultiClsRoi;
}

XStruct::RoiData RoiDrawRequest::record() const
{
    return roiRecordOf(m_param);
}

void RoiDrawRequest::itemCreated()
{
    if (m_param.drawMode == 1 || m_param.drawMode == 2)
        m_pendingShape = NoShape;
}

void RoiDrawRequest::addVertex(const QPointF &scenePos)
{
    // The key is the current count, so keys run 0, 1, 2 and the map's key order is the click
    // order. Further vertices are dropped silently.
    if (m_vertices.size() < MaxPolygonVertices)
        m_vertices.insert(m_vertices.size(), scenePos);
}

void RoiDrawRequest::forget(const BaseRoi *item)
{
    if (m_polygon == item)
        m_polygon = nullptr;
}

PolygonRoi *RoiDrawRequest::newPolygon(const QVector<QPointF> &vertices) const
{
    auto *polygon = new PolygonRoi(vertices);
    // An OCR result keeps its own colour even when it is also flagged as search area or exclude.
    const char *colour = m_param.isOcrResult          ? "#009933"
        : (m_param.isSearchArea || m_param.isExclude) ? "#006DB2"
                                                      : "#FA7F14";
    polygon->setOutlineColor(QColor(QLatin1String(colour)));
    return polygon;
}
