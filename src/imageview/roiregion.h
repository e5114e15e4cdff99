// The imaging layer's region of a ROI record.
#pragma once

#include "model/roidata.h"
#include "platform/kbase/roi.h"

// Overwrites region with the record's region; unsupported shapes leave it as it was.
void roiDataToRoi(const XStruct::RoiData &record, kbase::Roi &region);
