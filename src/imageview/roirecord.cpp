// The part of a ROI record that comes from the draw record.
#include "imageview/roirecord.h"

XStruct::RoiData roiRecordOf(const XStruct::DrawRoiParam &param)
{
    XStruct::RoiData record;
    record.algType = param.algType;
    record.isSearchArea = param.isSearchArea;
    record.isExclude = param.isExclude;
    record.isOcrResult = param.isOcrResult;
    record.isMultiClsRoi = param.isMultiClsRoi;
    record.text = param.text;
    record.shape = param.shape;
    return record;
}
