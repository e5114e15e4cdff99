// What the ROI scene was last asked to draw, and the polygon being drawn by mouse.
#pragma once

#include "model/drawroiparam.h"
#include "model/listlimits.h"
#include "model/roidata.h"

#include <QMap>
#include <QPointF>
#include <QVector>

class BaseRoi;
class PolygonRoi;

// The draw record the scene gives every item it creates, whether it is armed for a shape by
// mouse, the clicked vertices and the item of the polygon in progress (kept, not owned).
// GUI thread only.
class RoiDrawRequest
{
public:
    // Shape code meaning "nothing armed".
    static constexpr int NoShape = 9;
    // Most vertices of a polygon drawn by mouse: as many as a record's polygon is read back with.
    static constexpr int MaxPolygonVertices = XStruct::MaxPolygonPoints;

    const XStruct::DrawRoiParam &param() const { return m_param; }
    // Armed for the record's shape: drawing, no vertices, no polygon in progress.
    void arm(const XStruct::DrawRoiParam &param);
    void cancel();
    // The record's kind, shape and texts become those of the draw record.
    void adoptRecord(const XStruct::RoiData &record);
    // A record of the draw record's kind and shape with all geometry 0.
    XStruct::RoiData record() const;
    // A request that creates at once (modes 1 and 2) is used up by the item it made.
    void itemCreated();

    int pendingShape() const { return m_pendingShape; }
    bool isDrawing() const { return m_drawing; }
    void stopDrawing() { m_drawing = false; }

    // The vertex of a press while a shape other than the polygon is armed.
    void pressAt(const QPointF &scenePos) { m_vertices.insert(1, scenePos); }
    // Appends a polygon vertex, up to the most allowed.
    void addVertex(const QPointF &scenePos);
    // The vertices in click order.
    QVector<QPointF> vertices() const { return m_vertices.values().toVector(); }
    int vertexCount() const { return m_vertices.size(); }
    void clearVertices() { m_vertices.clear(); }

    PolygonRoi *polygon() const { return m_polygon; }
    void setPolygon(PolygonRoi *polygon) { m_polygon = polygon; }
    // Forgets the polygon in progress when it is this item.
    void forget(const BaseRoi *item);
    // A new polygon item in the colour of the draw record's kind.
    PolygonRoi *newPolygon(const QVector<QPointF> &vertices) const;

private:
    XStruct::DrawRoiParam m_param;
    int m_pendingShape = NoShape;
    bool m_drawing = false;
    QMap<int, QPointF> m_vertices; // scene coordinates, in click order
    PolygonRoi *m_polygon = nullptr;
};
