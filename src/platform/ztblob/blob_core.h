// The grey-range extraction shared by the blob trainings, and the parameters every one of them edits.
#pragma once

#include "platform/kbase/roi.h"
#include "platform/kbase/ximage.h"
#include "platform/ztblob/zt_tools_ns.h"

namespace dravel {
namespace zt_tools {
namespace blob_core {

// Result of every operation; 0 means success.
enum ErrorCode : int {
    SUCCESS = 0,
    EMPTY_IMAGE = 1,
    EMPTY_ROI = 2,
    BAD_IMAGE = 3, // a depth other than 8 bits, or a channel count other than 1 to 4
};

// Grey range, reverse, morphology and dilate/erode steps of a blob tool. Copyable; one object
// is used by one thread at a time.
class GreyRangeParams
{
public:
    // Each bound is clamped to 0..255; low > high is kept and selects nothing.
    ErrorCode SetBinaryThresholdRange(int low, int high);
    ErrorCode GetBinaryThresholdRange(int &low, int &high) const;
    ErrorCode SetReverse(bool reverse);
    ErrorCode GetReverse(bool &reverse) const;
    // Type 1 opening, 2 closing, anything else none; a size of 0 or less is none.
    ErrorCode SetMorphFilter(int type, int size);
    ErrorCode GetMorphFilter(int &type, int &size) const;
    // Dilate (> 0) or erode (< 0) steps of a 3 x 3 square.
    ErrorCode SetCount(int count);
    ErrorCode GetCount(int &count) const;
    ErrorCode AddDilate();
    ErrorCode AddErode();
    ErrorCode ResetCount();
    // A grey value picked on the picture: the first pick sets [g - 10, g + 10], later ones widen it.
    ErrorCode AddPoint(int grey);
    // A picked grey value inside the range moves the nearer bound just past it.
    ErrorCode DeletePoint(int grey);
    // Range [0, 0] and no picks; reverse, morphology and count stay.
    ErrorCode Reset();

private:
    int m_low = 0;
    int m_high = 0;
    bool m_reverse = false;
    int m_morphType = 0;
    int m_morphSize = 3;
    int m_count = 0;
    int m_picks = 0;
};

// The training every blob library shares: out receives a CV_8UC1 0/255 mask of the input's size
// holding the ROI's pixels in the range; on an error out holds an empty image.
ErrorCode extract(const kbase::XImage &in, const GreyRangeParams &params, kbase::XImage &out, const kbase::Roi &roi);

} // namespace blob_core
} // namespace zt_tools
} // namespace dravel
