// The default tool ROI of the edge, width and line pages.
#include "toolpages/edgeroi.h"

#include "model/tooltyperecord.h"
#include "model/xenum.h"

XStruct::RoiData centredQuarterRoi(QSize picture, double angle, const QString &algType)
{
    XStruct::RoiData roi;
    roi.shape = int(XEnum::RoiShape::RotatedRect);
    roi.algType = algType;
    roi.isSearchArea = false;
    roi.isExclude = false;
    roi.drawnAsSearchArea = true; // as the host shows a stored tool's ROIs
    const int w = picture.width();
    const int h = picture.height();
    roi.shapeParams
        = { double((w - w / 4) / 2), double((h - h / 4) / 2), double(w / 4), double(h / 4), angle, 0, 0, 0, 0, 0 };
    return roi;
}

XStruct::RoiData centredEdgeRoi(QSize picture, double angle, int toolType)
{
    const ToolTypes::ToolTypeRecord &record = ToolTypes::record(toolType);
    return centredQuarterRoi(picture, angle, XEnum::toQString(record.defaultRoiTag.value_or(record.type)));
}
