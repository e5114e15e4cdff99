// Polygon ROI item (shape 3): one handle per vertex.
#pragma once

#include "imageview/baseroi.h"

class PolygonRoi : public BaseRoi
{
    Q_OBJECT

public:
    // Vertices in scene coordinates, used unchanged with the item at (0, 0).
    explicit PolygonRoi(const QVector<QPointF> &vertices);

    // Creates the centre handle and one handle per vertex, then places them.
    void setPoints(const QVector<QPointF> &vertices);
    // Drops every handle and vertex, then setPoints.
    void replacePoints(const QVector<QPointF> &vertices);

    bool updateByControlItem(int index) override;
    XStruct::RoiData getRoiData() override;

    QPolygonF vertices() const { return m_polygon; }
};
