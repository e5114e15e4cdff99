// Colour identification: the mean colour inside a region, the HSV range around it and a reference colour.
#pragma once

#include "platform/kbase/roi.h"
#include "platform/kbase/ximage.h"

namespace dravel {
namespace zt_tools {
namespace color_identification {

// Result of every operation; 0 means success.
enum ErrorCode : int {
    SUCCESS = 0,
    EMPTY_IMAGE = 1,
    EMPTY_ROI = 2,
    BAD_IMAGE = 3, // a depth other than 8 bits, or a channel count other than 1 to 4
};

// How wide the trained range lies around the mean colour; Custom takes the ranges last set.
enum Sensitivity : int { High = 0, Middle = 1, Low = 2, Custom = 3 };

// Hue 0..180, saturation and value 0..255.
struct hsv
{
    int h = 0;
    int s = 0;
    int v = 0;
};

struct HSVRange
{
    int hLow = 0;
    int hHigh = 0;
    int sLow = 0;
    int sHigh = 0;
    int vLow = 0;
    int vHigh = 0;
};

// Settings of a training and what it found. Copyable; one object is used by one thread at a time.
class TrainParams
{
public:
    ErrorCode SetSensitivity(Sensitivity sensitivity);
    // The custom ranges, stored as given.
    ErrorCode SetHValue(int low, int high);
    ErrorCode SetSValue(int low, int high);
    ErrorCode SetVValue(int low, int high);
    // True: the reference colour is the mean colour of the region; false: the colour id set below.
    ErrorCode SetUseMainImage(bool use);
    ErrorCode SetColorID(hsv colour);

    // The range of the last training.
    ErrorCode GetHSVRange(HSVRange &range) const;
    // The mean colour of the last training, as HSV and as RGB 0..255.
    ErrorCode GetmeanColorID(hsv &colour, int &r, int &g, int &b) const;
    // The reference colour, as HSV and as RGB 0..255.
    ErrorCode GetColorID(hsv &colour, int &r, int &g, int &b) const;

private:
    friend ErrorCode ColorIdentificationTrain(const kbase::XImage &, TrainParams &, const kbase::Roi &);

    Sensitivity m_sensitivity = Middle;
    HSVRange m_custom;
    bool m_useMainImage = true;
    hsv m_colorId;
    // Results of the last training.
    HSVRange m_range;
    hsv m_mean;
    int m_meanRgb[3] = { 0, 0, 0 };
};

// Trains params on the picture (8-bit; BGR, or grey, YUYV or BGRA converted to BGR) inside roi. An empty or
// unusable picture, or a region with no pixel in it, returns an error and leaves the results as they were.
ErrorCode ColorIdentificationTrain(const kbase::XImage &image, TrainParams &params, const kbase::Roi &roi);

} // namespace color_identification
} // namespace zt_tools
} // namespace dravel

// Both spellings, zt_tools:: and dravel::zt_tools::, name the tool libraries.
namespace zt_tools = dravel::zt_tools;
