// Rectangle ROI item: rotatable (shape 0) or axis-parallel (shape 4), with nine handles.
#pragma once

#include "imageview/baseroi.h"

class RectangleRoi final : public BaseRoi
{
    Q_OBJECT

public:
    // (x, y) is corner 0 of the unturned rectangle in scene coordinates.
    RectangleRoi(double x, double y, double width, double height, double angleDegrees, bool rotatable,
                 bool withHandles);

    bool updateByControlItem(int index) override;
    XStruct::RoiData getRoiData() override;
    bool isOutOfSizeRange() override;
    double getAngle() override { return m_angle; }
    QLineF getTopEdge() override;
    void updateEdgeLines(bool show) override;

    bool isRotatable() const { return m_rotatable; }
    bool hasHandles() const { return m_withHandles; }
    // The four corners in item coordinates: top-left, top-right, bottom-right, bottom-left of the unturned box.
    QPolygonF corners() const { return m_polygon; }

private:
    void placeHandles();

    double m_angle = 0; // radians, clockwise on screen
    bool m_rotatable;
    bool m_withHandles;
};
