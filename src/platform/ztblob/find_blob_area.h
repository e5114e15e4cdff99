// Grey blob area training: the grey-range blob pixels of a region.
#pragma once

#include "platform/ztblob/blob_core.h"

namespace dravel {
namespace zt_tools {
namespace find_blob_area {

using ErrorCode = blob_core::ErrorCode;
using blob_core::BAD_IMAGE;
using blob_core::EMPTY_IMAGE;
using blob_core::EMPTY_ROI;
using blob_core::SUCCESS;

class TrainParams : public blob_core::GreyRangeParams
{
public:
    // Stored only: whether the tool runs on the main control picture.
    ErrorCode SetUseMainControlImage(bool use)
    {
        m_useMain = use;
        return SUCCESS;
    }
    ErrorCode GetUseMainControlImage(bool &use) const
    {
        use = m_useMain;
        return SUCCESS;
    }

private:
    bool m_useMain = false;
};

// out: CV_8UC1 0/255 mask of in's size; the parameters are only read and second is not used.
ErrorCode FindBlobAreaTrain(const kbase::XImage &in, TrainParams &params, kbase::XImage &out, const kbase::Roi &roi,
                            const kbase::Roi &second = kbase::Roi());

} // namespace find_blob_area
} // namespace zt_tools
} // namespace dravel
