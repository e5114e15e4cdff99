// Cross ROI item: rotatable (shape 7) with a rotation handle, or fixed (shape 8).
#pragma once

#include "imageview/baseroi.h"

class CrossRoi final : public BaseRoi
{
    Q_OBJECT

public:
    // Centre in scene coordinates; length is the record's CrossLen.
    CrossRoi(double centerX, double centerY, double angleDegrees, double length, bool rotatable);

    // The disc around the cross: where it is clicked and what the position rules test.
    QPainterPath shape() const override;
    bool updateByControlItem(int index) override;
    XStruct::RoiData getRoiData() override;
    double getAngle() override { return m_angle; }

    QPointF center() const { return m_center; }
    bool isRotatable() const { return m_rotatable; }
    // Length of each drawn arm: half the cross length, scaled with the zoom, over 1.5.
    double armLength() const;

private:
    QPainterPath crossPath(const QPointF &armEnd) const;

    QPointF m_center;
    double m_angle = 0;
    bool m_rotatable;
    double m_halfLength = 0;
};
