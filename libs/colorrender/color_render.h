// Public interface of ztcolor_render: colour-range parameters, colour picking and the render mask.
#pragma once

#include "colorrender/color_convert.h"
#include "colorrender/color_render_export.h"
#include "platform/kbase/roi.h"
#include "platform/kbase/ximage.h"

#include <opencv2/core.hpp>

#include <string>

namespace dravel {
namespace zt_tools {
namespace color_render {

// Result of every operation; 0 means success.
enum ErrorCode : int {
    SUCCESS = 0,
    EMPTY_IMAGE = 1,
    EMPTY_ROI = 2,
    BAD_IMAGE = 3, // not 8-bit YUYV (CV_8UC2) or of odd width
    BAD_ROI = 4, // bounding rectangle not of the rect kind
    BAD_PARAMS = 5, // morphology type other than 0, 1, 2 or negative size; a loaded value out of range
    FILE_ERROR = 6, // parameter file could not be opened or parsed
    INTERNAL_ERROR = 7,
};

// HSV bounds on OpenCV's 8-bit scale (hue 0..180). Inclusive, except that a
// wrapped hue range selects hue <= h_min or hue >= h_max.
struct threshold_hsv
{
    int h_min = 0;
    int h_max = 0;
    int s_min = 0;
    int s_max = 0;
    int v_min = 0;
    int v_max = 0;
};

// Parameters of a colour tool's preview; one object is used by one thread at a time.
class ZTCOLOR_RENDER_EXPORT TrainParams
{
public:
    // Widen or narrow the range from a colour picked on the image (red, green, blue).
    ErrorCode AddPoint(const cv::Vec3b &rgb);
    ErrorCode DeletePoint(const cv::Vec3b &rgb);

    ErrorCode AddDilate();
    ErrorCode AddErode();
    ErrorCode ResetCount();
    ErrorCode SetCount(int count);
    ErrorCode GetCount(int &count) const;

    ErrorCode SetHSVRange(const threshold_hsv &range);
    ErrorCode GetHSVRange(threshold_hsv &range) const;
    ErrorCode SetHValue(int low, int high);
    ErrorCode SetSValue(int low, int high);
    ErrorCode SetVValue(int low, int high);

    ErrorCode SetH_Reverse(bool hReverse);
    ErrorCode GetH_reverse(bool &hReverse) const;
    ErrorCode SetReverse(bool reverse);
    ErrorCode GetReverse(bool &reverse) const;
    ErrorCode SetUseValue(bool useValue);
    ErrorCode GetUseValue(bool &useValue) const;
    ErrorCode SetMorphFilter(int type, int size);
    ErrorCode GetMorphFilter(int &type, int &size) const;
    ErrorCode SetPointsCount(int pointsCount);
    ErrorCode GetPointsCount(int &pointsCount) const;

    // Clears the range, the hue wrap and the pick count; keeps the rest.
    ErrorCode Reset();

    // The parameter file; its format follows the path's extension. use_value is not stored.
    // FILE_ERROR when the file cannot be opened, or Load finds it is not one that Save writes;
    // BAD_PARAMS when Load finds a value the tool's editors cannot set. A failed Load leaves
    // the record unchanged.
    ErrorCode Save(const std::string &path) const;
    ErrorCode Load(const std::string &path);

private:
    int m_pointsCount = 0;
    threshold_hsv m_range;
    int m_count = 0;
    bool m_reverse = false;
    bool m_hReverse = false;
    int m_morphType = 0;
    int m_morphSize = 3;
    bool m_useValue = false;
};

// Binary mask (CV_8UC1, 0/255, the image's size) of the ROI's pixels whose colour the
// parameters select. The image is YUYV (CV_8UC2, even width). The ROI is clipped to the
// image. On failure out holds an empty image. The second ROI is not used.
ZTCOLOR_RENDER_EXPORT ErrorCode GetRenderOutput(const kbase::XImage &image, const TrainParams &params,
                                                const kbase::Roi &roi, kbase::XImage &out,
                                                const kbase::Roi &second = kbase::Roi());

// Colour picking: sign +1 adds the picked colour's neighbourhood to the range, -1 removes it;
// pickIndex 1 (the first pick) starts a new range.
ZTCOLOR_RENDER_EXPORT ErrorCode Segmentation2(const cv::Vec3b &rgb, int sign, threshold_hsv &range, bool &h_reverse,
                                              int pickIndex);

// Union of two hue ranges, each plain or wrapped round 180.
ZTCOLOR_RENDER_EXPORT void merge_h_values(int low1, int high1, bool wrapped1, int low2, int high2, bool wrapped2,
                                          int &low, int &high, bool &wrapped);
// The first hue range without the second.
ZTCOLOR_RENDER_EXPORT void delete_h_values(int low1, int high1, bool wrapped1, int low2, int high2, bool wrapped2,
                                           int &low, int &high, bool &wrapped);

// Rows rowStart..rowEnd-1 of a YUYV image thresholded where the mask touches a pixel pair;
// an empty matrix for a bad image or mask. colStart and colEnd are not used.
ZTCOLOR_RENDER_EXPORT cv::Mat binaryOperator_yuyv(const cv::Mat &yuyv, threshold_hsv range, bool h_reverse,
                                                  bool reverse, bool use_value, const cv::Mat &mask, int rowStart,
                                                  int rowEnd, int colStart, int colEnd);
// The same for three bytes per pixel (Y, Cr, Cb) within columns colStart..colEnd.
ZTCOLOR_RENDER_EXPORT cv::Mat binaryOperator_yuv(const cv::Mat &image, threshold_hsv range, bool h_reverse,
                                                 bool reverse, bool use_value, const cv::Mat &mask, int rowStart,
                                                 int rowEnd, int colStart, int colEnd);
// Opening (1) or closing (2) with a size x size square; type 0 or size 0 returns the input.
ZTCOLOR_RENDER_EXPORT cv::Mat MorphOperator(const cv::Mat &image, int type, int size);
// Erodes (count < 0) or dilates (count > 0) |count| times with a 3 x 3 square.
ZTCOLOR_RENDER_EXPORT cv::Mat LogicOperator(const cv::Mat &image, int count);

// CIEDE2000 difference of two CIELAB colours (L, a, b).
ZTCOLOR_RENDER_EXPORT double deltaE_CIEDE2000(const cv::Vec3d &lab1, const cv::Vec3d &lab2, const double &kL,
                                              const double &kC, const double &kH);
ZTCOLOR_RENDER_EXPORT double toRad(const double &degrees);
// Debugging aid: writes the limited-range and OpenCV conversions of a YUYV image as PNG files.
ZTCOLOR_RENDER_EXPORT void check(const cv::Mat &yuyv);

} // namespace color_render
} // namespace zt_tools
} // namespace dravel

// Both spellings, zt_tools:: and dravel::zt_tools::, name the tool libraries.
namespace zt_tools = dravel::zt_tools;
