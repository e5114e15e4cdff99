// Grey-range binarisation of an image limited to a region of interest.
#include "binarize/thresh_mask.h"

#include "platform/kbase/geometry.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace binary {

struct TrainParams::IMPL
{
    bool reverse = false;
    int low = 0;
    int high = 255;
    std::vector<kbase::Roi> blockRegions;
};

class __attribute__((visibility("hidden"))) ThreshMask::IMPL
{
public:
    IMPL()
        : params(std::make_shared<TrainParams>())
    { }

    // Computes and stores the feature mask; returns the thresholded grey picture.
    kbase::XImage ThreshMaskzation(const cv::Mat &image, const kbase::Roi &roi,
                                   const std::vector<kbase::Roi> &blockRegions, int low, int high, bool reverse);

    // Computes and stores only the feature mask (what GetFeatureMask hands out); returns the
    // grey picture it was computed from, empty when the image cannot be used.
    cv::Mat storeFeatureMask(const cv::Mat &image, const kbase::Roi &roi, cv::Mat &roiMask, int low, int high,
                             bool reverse);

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

// 255 where the grey level is in [low, high] (outside it with reverse) and the region mask, if
// any, is not zero; otherwise 0: the look-up by grey level followed by the saturated multiply
// with the region mask, built from OpenCV's vectorised range and bitwise operations.
void markRange(const cv::Mat &grey, const cv::Mat &roiMask, int low, int high, bool reverse, cv::Mat &out)
{
    const int lo = std::max(low, 0);
    const int hi = std::min(high, 255);
    if (lo > hi)
        out = cv::Mat::zeros(grey.size(), CV_8UC1);
    else
        cv::inRange(grey, cv::Scalar(lo), cv::Scalar(hi), out);
    if (reverse)
        cv::bitwise_not(out, out);
    if (roiMask.empty())
        return;
    // kbase's region masks hold 255 inside, so the AND equals the saturated product.
    cv::bitwise_and(out, roiMask, out);
}

} // namespace

TrainParams::TrainParams()
    : m_impl(std::make_shared<IMPL>())
{ }

void TrainParams::SetGrayLimitRange(int low, int high)
{
    m_impl->low = low;
    m_impl->high = high;
}

std::vector<int> TrainParams::GetGrayLimitRange() const
{
    return { m_impl->low, m_impl->high };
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

cv::Mat ThreshMask::IMPL::storeFeatureMask(const cv::Mat &image, const kbase::Roi &roi, cv::Mat &roiMask, int low,
                                           int high, bool reverse)
{
    featureMask.release();
    const cv::Mat grey = toGrey(image);
    if (grey.empty())
        return cv::Mat();
    roiMask.release();
    if (!roi.IsEmpty()) {
        roiMask = kbase::getMask(roi, cv::Size(grey.cols, grey.rows));
        if (roiMask.size() != grey.size() || roiMask.type() != CV_8UC1)
            return cv::Mat();
    }
    markRange(grey, roiMask, low, high, reverse, featureMask);
    return grey;
}

kbase::XImage ThreshMask::IMPL::ThreshMaskzation(const cv::Mat &image, const kbase::Roi &roi,
                                                 const std::vector<kbase::Roi> & /*blockRegions*/, int low, int high,
                                                 bool reverse)
{
    cv::Mat roiMask;
    const cv::Mat grey = storeFeatureMask(image, roi, roiMask, low, high, reverse);
    if (grey.empty())
        return kbase::XImage();

    // Per grey level: what the thresholded picture holds.
    cv::Mat workTable(1, 256, CV_8U);
    for (int g = 0; g < 256; ++g) {
        const bool inRange = low <= g && g <= high;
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
    cv::Mat work = lookUp(grey, workTable);
    const cv::Mat identity = cv::Mat::eye(3, 3, CV_64F);
    if (roiMask.empty())
        return kbase::XImage(work, identity, 0);
    cv::Mat masked;
    cv::multiply(work, roiMask, masked, 1.0);
    return kbase::XImage(masked, identity, 0);
}

ThreshMask::ThreshMask()
    : m_impl(std::make_shared<IMPL>())
{ }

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
        // The thresholded picture of ThreshMaskzation would be discarded here: only the mask is made.
        cv::Mat roiMask;
        m_impl->storeFeatureMask(image.getImage(), roi, roiMask, range[0], range[1], params.GetReverseFlag());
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
