// Grey-range binarisation of an image limited to a region of interest.
#include "binarize/thresh_mask.h"

#include "platform/kbase/geometry.h"

#include <opencv2/imgproc.hpp>

namespace binary {

struct TrainParams::IMPL {
    bool reverse = false;
    int low = 0;
    int high = 255;
    std::vector<kbase::Roi> blockRegions;
};

class __attribute__((visibility("hidden"))) ThreshMask::IMPL
{
public:
    IMPL() : params(std::make_shared<TrainParams>()) {}

    // Computes and stores the feature mask; returns the thresholded grey picture.
    kbase::XImage ThreshMaskzation(const cv::Mat &image, const kbase::Roi &roi,
                                   const std::vector<kbase::Roi> &blockRegions, int low, int high, bool reverse);

    std::shared_ptr<TrainParams> params;
    cv::Mat featureMask;
};

namespace {

cv::Mat toGrey(const cv::Mat &image)
{
    if (image.empty() || image.depth() != CV_8U)
        return cv::Mat();
    cv::Mat grey;
    switch (image.channels()) {
    case 1:
        return image;
    case 3:
        cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
        return grey;
    case 4:
        cv::cvtColor(image, grey, cv::COLOR_BGRA2GRAY);
        return grey;
    default:
        return cv::Mat();
    }
}

cv::Mat lookUp(const cv::Mat &grey, const cv::Mat &table)
{
    cv::Mat out;
    cv::LUT(grey, table, out);
    return out;
}

} // namespace

TrainParams::TrainParams() : m_impl(std::make_shared<IMPL>()) {}

void TrainParams::SetGrayLimitRange(int low, int high)
{
    m_impl->low = low;
    m_impl->high = high;
}

std::vector<int> TrainParams::GetGrayLimitRange() const
{
    return {m_impl->low, m_impl->high};
}

void TrainParams::SetReverseFlag(bool reverse)
{
    m_impl->reverse = reverse;
}

bool TrainParams::GetReverseFlag() const
{
    return m_impl->reverse;
}

void TrainParams::SetBlockRegions(const std::vector<kbase::Roi> &regions)
{
    if (&regions != &m_impl->blockRegions)
        m_impl->blockRegions = regions;
}

std::vector<kbase::Roi> TrainParams::GetBlockRegions() const
{
    return m_impl->blockRegions;
}

kbase::XImage ThreshMask::IMPL::ThreshMaskzation(const cv::Mat &image, const kbase::Roi &roi,
                                                 const std::vector<kbase::Roi> & /*blockRegions*/, int low,
                                                 int high, bool reverse)
{
    featureMask.release();
    const cv::Mat grey = toGrey(image);
    if (grey.empty())
        return kbase::XImage();

    // Per grey level: whether the mask marks it, and what the thresholded picture holds.
    cv::Mat maskTable(1, 256, CV_8U), workTable(1, 256, CV_8U);
    for (int g = 0; g < 256; ++g) {
        const bool inRange = low <= g && g <= high;
        maskTable.at<uchar>(g) = inRange != reverse ? 255 : 0;
        int w = g;
        if (reverse) {
            if (inRange)
                w = 0;
        } else {
            if (w < low)
                w = 0;
            if (w > high)
                w = 255;
        }
        workTable.at<uchar>(g) = uchar(w);
    }
    const cv::Mat mask = lookUp(grey, maskTable);
    cv::Mat work = lookUp(grey, workTable);

    const cv::Mat identity = cv::Mat::eye(3, 3, CV_64F);
    if (roi.IsEmpty()) {
        featureMask = mask.clone();
        return kbase::XImage(work, identity, 0);
    }
    const cv::Mat roiMask = kbase::getMask(roi, cv::Size(grey.cols, grey.rows));
    cv::multiply(mask, roiMask, featureMask, 1.0);
    cv::Mat masked;
    cv::multiply(work, roiMask, masked, 1.0);
    return kbase::XImage(masked, identity, 0);
}

ThreshMask::ThreshMask() : m_impl(std::make_shared<IMPL>()) {}

ThreshMask::~ThreshMask() = default;

TrainParams &ThreshMask::GetTrainParamsPtr()
{
    return *m_impl->params;
}

cv::Mat ThreshMask::GetFeatureMask(const kbase::XImage &image, const kbase::Roi &roi)
{
    try {
        const TrainParams &params = *m_impl->params;
        const std::vector<int> range = params.GetGrayLimitRange();
        m_impl->ThreshMaskzation(image.getImage(), roi, params.GetBlockRegions(), range[0], range[1],
                                 params.GetReverseFlag());
        return m_impl->featureMask.clone();
    } catch (...) {
        m_impl->featureMask.release();
        return cv::Mat();
    }
}

} // namespace binary

cv::Mat Convert2Gary(const kbase::XImage &image)
{
    try {
        return binary::toGrey(image.getImage());
    } catch (...) {
        return cv::Mat();
    }
}
