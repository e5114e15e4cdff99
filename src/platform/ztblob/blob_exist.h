// Blob presence training: the grey-range blob pixels of a region.
#pragma once

#include "platform/ztblob/blob_core.h"

namespace dravel {
namespace zt_tools {
namespace blob_exist {

using ErrorCode = blob_core::ErrorCode;
using blob_core::BAD_IMAGE;
using blob_core::EMPTY_IMAGE;
using blob_core::EMPTY_ROI;
using blob_core::SUCCESS;

class TrainParams : public blob_core::GreyRangeParams
{
};

// out: CV_8UC1 0/255 mask of in's size; the parameters are only read and second is not used.
ErrorCode BlobExistTrain(const kbase::XImage &in, TrainParams &params, kbase::XImage &out, const kbase::Roi &roi,
                         const kbase::Roi &second = kbase::Roi());

} // namespace blob_exist
} // namespace zt_tools
} // namespace dravel
