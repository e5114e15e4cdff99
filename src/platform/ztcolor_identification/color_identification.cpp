// Colour identification: the mean colour inside a region, the HSV range around it and a reference colour.
#include "platform/ztcolor_identification/color_identification.h"

#include "platform/kbase/geometry.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace dravel {
namespace zt_tools {
namespace color_identification {

namespace {

// Learns the colour of a region and derives an HSV range for recognising it.
// ColorIdentificationTrain converts the picture to BGR, averages the region's pixels, turns that
// mean into HSV and stores the mean and the range in TrainParams. The setters only record
// settings, so a new sensitivity or custom range shows up in GetHSVRange after the next training.
// GetColorID, in contrast, follows its settings at once.
constexpr int HueMax = 180;
constexpr int ChannelMax = 255;

struct Tolerance
{
    int h, s, v;
};

// A higher sensitivity means a narrower range. Custom does not get here, as the training copies
// the custom range instead.
Tolerance toleranceOf(Sensitivity sensitivity)
{
    switch (sensitivity) {
    case High:
        return { 5, 25, 25 };
    case Low:
        return { 20, 60, 60 };
    default:
        return { 10, 40, 40 };
    }
}

// The picture as 8-bit BGR; empty when it cannot be converted.
cv::Mat toBgr(const cv::Mat &picture)
{
    cv::Mat bgr;
    switch (picture.channels()) {
    case 1:
        cv::cvtColor(picture, bgr, cv::COLOR_GRAY2BGR);
        break;
    case 2:
        // In YUY2 two neighbouring pixels share their colour samples, so an odd width cannot be
        // converted. The result then stays empty and the training reports BAD_IMAGE.
        if (picture.cols % 2 == 0)
            cv::cvtColor(picture, bgr, cv::COLOR_YUV2BGR_YUY2);
        break;
    case 3:
        bgr = picture;
        break;
    case 4:
        cv::cvtColor(picture, bgr, cv::COLOR_BGRA2BGR);
        break;
    default:
        break;
    }
    return bgr;
}

hsv clamped(hsv colour)
{
    return { std::clamp(colour.h, 0, HueMax), std::clamp(colour.s, 0, ChannelMax),
             std::clamp(colour.v, 0, ChannelMax) };
}

} // namespace

ErrorCode TrainParams::SetSensitivity(Sensitivity sensitivity)
{
    m_sensitivity = sensitivity;
    return SUCCESS;
}

ErrorCode TrainParams::SetHValue(int low, int high)
{
    m_custom.hLow = low;
    m_custom.hHigh = high;
    return SUCCESS;
}

ErrorCode TrainParams::SetSValue(int low, int high)
{
    m_custom.sLow = low;
    m_custom.sHigh = high;
    return SUCCESS;
}

ErrorCode TrainParams::SetVValue(int low, int high)
{
    m_custom.vLow = low;
    m_custom.vHigh = high;
    return SUCCESS;
}

ErrorCode TrainParams::SetUseMainImage(bool use)
{
    m_useMainImage = use;
    return SUCCESS;
}

ErrorCode TrainParams::SetColorID(hsv colour)
{
    m_colorId = colour;
    return SUCCESS;
}

ErrorCode TrainParams::GetHSVRange(HSVRange &range) const
{
    range = m_range;
    return SUCCESS;
}

ErrorCode TrainParams::GetmeanColorID(hsv &colour, int &r, int &g, int &b) const
{
    colour = m_mean;
    r = m_meanRgb[0];
    g = m_meanRgb[1];
    b = m_meanRgb[2];
    return SUCCESS;
}

ErrorCode TrainParams::GetColorID(hsv &colour, int &r, int &g, int &b) const
{
    // Before the first training this returns the zero defaults of the mean.
    if (m_useMainImage)
        return GetmeanColorID(colour, r, g, b);
    // The stored id may be out of range; clamping makes it fit the 8-bit pixel below, and the
    // caller gets the same clamped HSV that the RGB values are computed from.
    colour = clamped(m_colorId);
    const cv::Mat pixel(1, 1, CV_8UC3, cv::Scalar(colour.h, colour.s, colour.v));
    cv::Mat rgb;
    cv::cvtColor(pixel, rgb, cv::COLOR_HSV2RGB);
    const cv::Vec3b value = rgb.at<cv::Vec3b>(0, 0);
    r = value[0];
    g = value[1];
    b = value[2];
    return SUCCESS;
}

ErrorCode ColorIdentificationTrain(const kbase::XImage &image, TrainParams &params, const kbase::Roi &roi)
{
    const cv::Mat &picture = image.getImage();
    if (picture.empty())
        return EMPTY_IMAGE;
    if (picture.depth() != CV_8U)
        return BAD_IMAGE;
    const cv::Mat bgr = toBgr(picture);
    if (bgr.empty())
        return BAD_IMAGE;
    if (roi.IsEmpty())
        return EMPTY_ROI;
    const cv::Mat mask = kbase::getMask(roi, bgr.size());
    if (mask.empty() || cv::countNonZero(mask) == 0)
        return EMPTY_ROI;

    // The average is taken in BGR and converted afterwards because hue is circular: averaging the
    // two reds of hue 2 and 178 directly would give 90, a cyan.
    const cv::Scalar mean = cv::mean(bgr, mask);
    // std::lround rounds half away from zero.
    const int b = int(std::lround(mean[0]));
    const int g = int(std::lround(mean[1]));
    const int r = int(std::lround(mean[2]));
    const cv::Mat pixel(1, 1, CV_8UC3, cv::Scalar(b, g, r));
    cv::Mat hsvPixel;
    cv::cvtColor(pixel, hsvPixel, cv::COLOR_BGR2HSV);
    const cv::Vec3b value = hsvPixel.at<cv::Vec3b>(0, 0);
    // Results are written only from here on, after every check has passed, which is what keeps the
    // previous ones intact on an error.
    params.m_mean = { value[0], value[1], value[2] };
    params.m_meanRgb[0] = r;
    params.m_meanRgb[1] = g;
    params.m_meanRgb[2] = b;

    // Custom ranges are copied without clamping or ordering, so low and high arrive exactly as
    // they were set.
    if (params.m_sensitivity == Custom) {
        params.m_range = params.m_custom;
    } else {
        const Tolerance t = toleranceOf(params.m_sensitivity);
        const hsv &m = params.m_mean;
        // With Middle, a mean of hue 5, saturation 200 and value 230 gives hue 0 to 15, saturation
        // 160 to 240 and value 190 to 255; the ends -5 and 270 are cut to the channel limits.
        params.m_range = { std::clamp(m.h - t.h, 0, HueMax),     std::clamp(m.h + t.h, 0, HueMax),
                           std::clamp(m.s - t.s, 0, ChannelMax), std::clamp(m.s + t.s, 0, ChannelMax),
                           std::clamp(m.v - t.v, 0, ChannelMax), std::clamp(m.v + t.v, 0, ChannelMax) };
    }
    return SUCCESS;
}

} // namespace color_identification
} // namespace zt_tools
} // namespace dravel
