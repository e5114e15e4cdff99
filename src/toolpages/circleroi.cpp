// The default tool ROI of the circle pages.
#include "toolpages/circleroi.h"

#include "model/xenum.h"

XStruct::RoiData centredCircleRoi(QSize picture, const QString &algType, int radius)
{
    XStruct::RoiData roi;
    roi.algType = algType;
    roi.isSearchArea = false;
    roi.isExclude = false;
    roi.shape = int(XEnum::RoiShape::Circle);
    roi.drawnAsSearchArea = true; // as the host shows a stored tool's ROIs
    roi.shapeParams
        = { double(picture.width() / 2), double(picture.height() / 2), double(radius), 0, 0, 0, 0, 0, 0, 0 };
    return roi;
}
