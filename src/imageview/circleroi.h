// Circle ROI item (shape 1): a centre and a radius handle.
#pragma once

#include "imageview/baseroi.h"

class CircleRoi final : public BaseRoi
{
    Q_OBJECT

public:
    // Centre in scene coordinates.
    CircleRoi(double centerX, double centerY, double radius);

    bool updateByControlItem(int index) override;
    XStruct::RoiData getRoiData() override;
    bool isOutOfSizeRange() override;
    double getAngle() override;
    QLineF getTopEdge() override;
    // The exclude circle of a tool that searches the ring between it and its tool circle.
    bool movesOnlyWithParent() const override;

    QPointF center() const { return m_center; }
    double radius() const { return m_radius; }

private:
    QPointF m_center;
    double m_radius;
};
