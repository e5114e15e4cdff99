// Turns a shape code and a ROI record into a new ROI item, sized, coloured and with arrows where tools want them.
#pragma once

#include "model/roidata.h"

#include <QColor>

class BaseRoi;

class RoiShapeFactory
{
public:
    // A new item owned by the caller, not in any scene; null when the record is refused
    // (too small, a polygon of fewer than 3 vertices, a number that is not finite; logged
    // as an error) or when the code has no item class (silently).
    BaseRoi *createRoi(int shapeCode, const XStruct::RoiData &record);
    // Main colour of an item made from the record.
    static QColor roiColor(const XStruct::RoiData &record);
};
