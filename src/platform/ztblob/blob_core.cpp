// The grey-range extraction core of the blob trainings and their parameter edits.
#include "platform/ztblob/blob_core.h"

#include "platform/kbase/geometry.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace dravel {
namespace zt_tools {
namespace blob_core {

namespace {

// Selects the pixels of a region whose grey value lies in a range and cleans the result up with
// morphology. GreyRangeParams holds the settings, which callers either set directly or build up
// from picked grey values; its methods all return SUCCESS. The function extract reads them through
// the getters and applies them in a fixed order: range, reverse, region, opening or closing, then
// dilation or erosion.
int clampGrey(int value)
{
    return std::clamp(value, 0, 255);
}

constexpr int PickHalfWidth = 10;

} // namespace

ErrorCode GreyRangeParams::SetBinaryThresholdRange(int low, int high)
{
    m_low = clampGrey(low);
    m_high = clampGrey(high);
    return SUCCESS;
}

ErrorCode GreyRangeParams::GetBinaryThresholdRange(int &low, int &high) const
{
    low = m_low;
    high = m_high;
    return SUCCESS;
}

ErrorCode GreyRangeParams::SetReverse(bool reverse)
{
    m_reverse = reverse;
    return SUCCESS;
}

ErrorCode GreyRangeParams::GetReverse(bool &reverse) const
{
    reverse = m_reverse;
    return SUCCESS;
}

ErrorCode GreyRangeParams::SetMorphFilter(int type, int size)
{
    m_morphType = type;
    m_morphSize = size;
    return SUCCESS;
}

ErrorCode GreyRangeParams::GetMorphFilter(int &type, int &size) const
{
    type = m_morphType;
    size = m_morphSize;
    return SUCCESS;
}

ErrorCode GreyRangeParams::SetCount(int count)
{
    m_count = count;
    return SUCCESS;
}

ErrorCode GreyRangeParams::GetCount(int &count) const
{
    count = m_count;
    return SUCCESS;
}

// Dilate and erode steps share one signed counter and cancel out: two AddDilate calls and one
// AddErode leave a single dilation, not a dilation followed by an erosion.
ErrorCode GreyRangeParams::AddDilate()
{
    ++m_count;
    return SUCCESS;
}

ErrorCode GreyRangeParams::AddErode()
{
    --m_count;
    return SUCCESS;
}

ErrorCode GreyRangeParams::ResetCount()
{
    m_count = 0;
    return SUCCESS;
}

ErrorCode GreyRangeParams::AddPoint(int grey)
{
    const int g = clampGrey(grey);
    ++m_picks;
    // The pick count, not the range, tells whether this is the first pick, since [0, 0] is also a
    // valid range. A first pick of 100 replaces the range with [90, 110]; a pick of 130 then
    // widens it to [90, 140].
    if (m_picks == 1) {
        m_low = g - PickHalfWidth;
        m_high = g + PickHalfWidth;
    } else {
        m_low = std::min(m_low, g - PickHalfWidth);
        m_high = std::max(m_high, g + PickHalfWidth);
    }
    // A pick near the end of the scale overshoots: 5 gives [-5, 15], stored as [0, 15].
    m_low = clampGrey(m_low);
    m_high = clampGrey(m_high);
    return SUCCESS;
}

ErrorCode GreyRangeParams::DeletePoint(int grey)
{
    const int g = clampGrey(grey);
    ++m_picks;
    if (g < m_low || g > m_high)
        return SUCCESS;
    // In [90, 140], removing 100 makes the range [101, 140]. On a tie the lower bound moves.
    // Removing the only value of [50, 50] leaves low 51 above high 50, which selects nothing.
    if (g - m_low <= m_high - g)
        m_low = g + 1;
    else
        m_high = g - 1;
    return SUCCESS;
}

ErrorCode GreyRangeParams::Reset()
{
    m_low = 0;
    m_high = 0;
    m_picks = 0;
    return SUCCESS;
}

ErrorCode extract(const kbase::XImage &in, const GreyRangeParams &params, kbase::XImage &out, const kbase::Roi &roi)
{
    // Emptied first so that every error return below leaves no earlier mask in out. As this
    // happens before in is read, in and out must be different objects.
    out.setImage(cv::Mat());
    const cv::Mat image = in.getImage();
    if (image.empty())
        return EMPTY_IMAGE;
    if (roi.IsEmpty())
        return EMPTY_ROI;
    if (image.depth() != CV_8U)
        return BAD_IMAGE;

    cv::Mat grey;
    switch (image.channels()) {
    case 1:
        grey = image;
        break;
    case 2:
        cv::extractChannel(image, grey, 0);
        break;
    case 3:
        cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
        break;
    case 4:
        cv::cvtColor(image, grey, cv::COLOR_BGRA2GRAY);
        break;
    default:
        return BAD_IMAGE;
    }

    int low = 0;
    int high = 0;
    bool reverse = false;
    int morphType = 0;
    int morphSize = 0;
    int count = 0;
    params.GetBinaryThresholdRange(low, high);
    params.GetReverse(reverse);
    params.GetMorphFilter(morphType, morphSize);
    params.GetCount(count);

    cv::Mat selected;
    cv::inRange(grey, cv::Scalar(low), cv::Scalar(high), selected);
    // Reversing has to come before the region is applied; the other way round, everything outside
    // the region would turn white.
    if (reverse)
        selected = 255 - selected;
    const cv::Mat region = kbase::getMask(roi, grey.size());
    cv::bitwise_and(selected, region, selected);

    // With this border value the area beyond the picture neither erodes nor grows blobs. The
    // region's own edge does erode them, because pixels outside it are already 0.
    const cv::Scalar border = cv::morphologyDefaultBorderValue();
    if ((morphType == 1 || morphType == 2) && morphSize > 0) {
        const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(morphSize, morphSize));
        cv::morphologyEx(selected, selected, morphType == 1 ? cv::MORPH_OPEN : cv::MORPH_CLOSE, kernel,
                         cv::Point(-1, -1), 1, cv::BORDER_CONSTANT, border);
    }
    // Each step moves a blob's outline by one pixel: 3 grows it by three on every side, -2 shrinks
    // it by two.
    if (count != 0) {
        const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));
        if (count > 0)
            cv::dilate(selected, selected, kernel, cv::Point(-1, -1), count, cv::BORDER_CONSTANT, border);
        else
            cv::erode(selected, selected, kernel, cv::Point(-1, -1), -count, cv::BORDER_CONSTANT, border);
    }
    // Dilation never leaves the region.
    cv::bitwise_and(selected, region, selected);
    out.setImage(selected);
    return SUCCESS;
}

} // namespace blob_core
} // namespace zt_tools
} // namespace dravel
