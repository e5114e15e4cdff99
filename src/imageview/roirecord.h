// The part of a ROI record that comes from the draw record: kind flags and texts, geometry 0.
#pragma once

#include "model/drawroiparam.h"
#include "model/roidata.h"

XStruct::RoiData roiRecordOf(const XStruct::DrawRoiParam &param);
