// Public interface of ThreshMask: the feature mask of the pixels whose grey level lies in a range.
#pragma once

#include "binarize/thresh_mask_export.h"
#include "platform/kbase/roi.h"
#include "platform/kbase/ximage.h"

#include <opencv2/core.hpp>

#include <memory>
#include <vector>

namespace binary {

// Grey range, reverse flag and block regions; copies share one set of values.
class THRESHMASK_EXPORT TrainParams
{
public:
    TrainParams();

    void SetGrayLimitRange(int low, int high);
    // {low, high}; {0, 255} by default.
    std::vector<int> GetGrayLimitRange() const;
    // Select the pixels outside the range instead.
    void SetReverseFlag(bool reverse);
    bool GetReverseFlag() const;
    // Stored for the caller; the mask does not use them.
    void SetBlockRegions(const std::vector<kbase::Roi> &regions);
    std::vector<kbase::Roi> GetBlockRegions() const;

    struct IMPL;

private:
    std::shared_ptr<IMPL> m_impl;
};

// One binarisation; copies share their parameters and last mask. One thread at a time.
class THRESHMASK_EXPORT ThreshMask
{
public:
    ThreshMask();
    ~ThreshMask();

    // The parameters that the next GetFeatureMask uses.
    TrainParams &GetTrainParamsPtr();
    // CV_8UC1 of the image's size, 255 on the ROI's pixels whose grey level the range selects
    // (the whole image for an empty ROI); an independent copy. The image is 8-bit with 1, 3
    // (BGR) or 4 (BGRA) channels; any other image gives an empty matrix.
    cv::Mat GetFeatureMask(const kbase::XImage &image, const kbase::Roi &roi);

    class IMPL;

private:
    std::shared_ptr<IMPL> m_impl;
};

} // namespace binary

// The grey picture that the mask is computed on: one channel as is (shared), BGR or BGRA
// converted; an empty matrix for any other image.
THRESHMASK_EXPORT cv::Mat Convert2Gary(const kbase::XImage &image);
