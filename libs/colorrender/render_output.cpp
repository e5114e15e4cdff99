// The render mask of a colour tool: YUYV thresholding in HSV, morphology and the ROI mask.
#include "colorrender/color_render.h"

#include "pixel_hsv.h"
#include "platform/kbase/geometry.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_group.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <iostream>

using namespace color_render_detail;

namespace dravel {
namespace zt_tools {
namespace color_render {

namespace {

// Runs body(r0, r1) over rows [rowStart, rowEnd) on the oneTBB workers, one row per task at least.
template<typename Body> void forEachRowBlock(int rowStart, int rowEnd, const Body &body)
{
    if (rowStart >= rowEnd)
        return;
    tbb::task_group_context context(tbb::task_group_context::isolated);
    tbb::parallel_for(
        tbb::blocked_range<int>(rowStart, rowEnd, 1),
        [&](const tbb::blocked_range<int> &block) { body(block.begin(), block.end()); }, tbb::auto_partitioner(),
        context);
}

bool hsvInRange(int h, int s, int v, const threshold_hsv &range, bool hReverse)
{
    const bool svIn = range.s_min <= s && s <= range.s_max && range.v_min <= v && v <= range.v_max;
    if (!svIn)
        return false;
    if (hReverse)
        return !(range.h_min < h && h < range.h_max);
    return range.h_min <= h && h <= range.h_max;
}

// The part of [lo, hi] that an 8-bit channel can hold; false when no value fits.
bool channelBounds(int lo, int hi, int &first, int &last)
{
    first = std::max(lo, 0);
    last = std::min(hi, 255);
    return first <= last;
}

// 255 where an HSV pixel is in the range (hsvInRange), 0 elsewhere, with OpenCV's vectorised
// range tests instead of one pixel at a time.
void selectHsv(const cv::Mat &hsv, const threshold_hsv &range, bool hReverse, cv::Mat &selected)
{
    int s0, s1, v0, v1, h0, h1;
    if (!channelBounds(range.s_min, range.s_max, s0, s1) || !channelBounds(range.v_min, range.v_max, v0, v1)) {
        selected = cv::Mat::zeros(hsv.size(), CV_8UC1);
        return;
    }
    if (!hReverse) {
        if (channelBounds(range.h_min, range.h_max, h0, h1))
            cv::inRange(hsv, cv::Scalar(h0, s0, v0), cv::Scalar(h1, s1, v1), selected);
        else
            selected = cv::Mat::zeros(hsv.size(), CV_8UC1);
        return;
    }
    cv::inRange(hsv, cv::Scalar(0, s0, v0), cv::Scalar(255, s1, v1), selected);
    // Hues strictly between the bounds are left out.
    if (channelBounds(range.h_min + 1, range.h_max - 1, h0, h1)) {
        cv::Mat between;
        cv::inRange(hsv, cv::Scalar(h0, 0, 0), cv::Scalar(h1, 255, 255), between);
        cv::subtract(selected, between, selected);
    }
}

cv::Mat rectKernel(int size)
{
    return cv::getStructuringElement(cv::MORPH_RECT, cv::Size(size, size), cv::Point(-1, -1));
}

} // namespace

cv::Mat binaryOperator_yuyv(const cv::Mat &yuyv, threshold_hsv range, bool h_reverse, bool reverse, bool use_value,
                            const cv::Mat &mask, int rowStart, int rowEnd, int /*colStart*/, int /*colEnd*/)
{
    try {
        if (yuyv.empty() || yuyv.type() != CV_8UC2 || yuyv.cols % 2 != 0 || mask.type() != CV_8UC1
            || mask.size() != yuyv.size())
            return cv::Mat();
        // Rows outside [rowStart, rowEnd) are 0; the loop below writes every byte of the others.
        const int firstRow = std::min(std::max(rowStart, 0), yuyv.rows);
        const int endRow = std::max(firstRow, std::min(rowEnd, yuyv.rows));
        cv::Mat result(yuyv.rows, yuyv.cols, CV_8UC1);
        result.rowRange(0, firstRow).setTo(0);
        result.rowRange(endRow, yuyv.rows).setTo(0);
        const uchar in = reverse ? 0 : 255;
        const int cols = yuyv.cols;

        forEachRowBlock(firstRow, endRow, [&](int r0, int r1) {
            // Strips of rows small enough to stay in the cache: OpenCV converts a strip to RGB
            // and HSV (its results are those of the fixed-point conversions), then the pixel
            // pairs that touch the mask take the strip's range test.
            constexpr int stripRows = 16;
            cv::Mat rgb, hsv, selected;
            for (int s0 = r0; s0 < r1; s0 += stripRows) {
                const int s1 = std::min(r1, s0 + stripRows);
                if (use_value) {
                    int v0, v1;
                    cv::Mat luma;
                    cv::extractChannel(yuyv.rowRange(s0, s1), luma, 0);
                    if (channelBounds(range.v_min, range.v_max, v0, v1))
                        cv::inRange(luma, cv::Scalar(v0), cv::Scalar(v1), selected);
                    else
                        selected = cv::Mat::zeros(luma.size(), CV_8UC1);
                } else {
                    cv::cvtColor(yuyv.rowRange(s0, s1), rgb, cv::COLOR_YUV2RGB_YUYV);
                    cv::cvtColor(rgb, hsv, cv::COLOR_RGB2HSV);
                    selectHsv(hsv, range, h_reverse, selected);
                }
                // Both bytes of a pair at once: selected holds 0 or 255, so "in" or "outside" is
                // the byte itself or its complement; pairs whose mask bytes are both 0 stay 0.
                const uint16_t flip = in == 255 ? 0 : 0xFFFF;
                for (int r = s0; r < s1; ++r) {
                    const uchar *m = mask.ptr<uchar>(r);
                    const uchar *sel = selected.ptr<uchar>(r - s0);
                    uchar *dst = result.ptr<uchar>(r);
                    for (int j = 0; j < cols; j += 2) {
                        uint16_t maskPair, selectedPair;
                        std::memcpy(&maskPair, m + j, 2);
                        std::memcpy(&selectedPair, sel + j, 2);
                        const uint16_t pair = uint16_t((selectedPair ^ flip) & -uint16_t(maskPair != 0));
                        std::memcpy(dst + j, &pair, 2);
                    }
                }
            }
        });
        return result;
    } catch (...) {
        return cv::Mat();
    }
}

cv::Mat binaryOperator_yuv(const cv::Mat &image, threshold_hsv range, bool /*h_reverse*/, bool reverse,
                           bool /*use_value*/, const cv::Mat &mask, int rowStart, int rowEnd, int colStart, int colEnd)
{
    try {
        if (image.empty() || image.type() != CV_8UC3 || mask.type() != CV_8UC1 || mask.size() != image.size())
            return cv::Mat();
        const auto start = std::chrono::steady_clock::now();
        std::cout << "row:" << rowStart << " " << rowEnd << " col:" << colStart << " " << colEnd << std::endl;
        int sdiv[256], hdiv[256];
        buildHsvTables(sdiv, hdiv);
        cv::Mat out = cv::Mat::zeros(image.rows, image.cols, CV_8UC1);
        const int c0 = std::max(colStart, 0);
        const int c1 = std::min(colEnd, image.cols - 1);

        forEachRowBlock(std::max(rowStart, 0), std::min(rowEnd, image.rows), [&](int r0, int r1) {
            for (int r = r0; r < r1; ++r) {
                const uchar *src = image.ptr<uchar>(r);
                uchar *dst = out.ptr<uchar>(r);
                for (int c = c0; c <= c1; ++c) {
                    const uchar *p = src + 3 * c;
                    int ruv, guv, buv, cr, cg, cb, h, s, v;
                    chromaTerms(p[2], p[1], ruv, guv, buv);
                    lumaToRgb(p[0], ruv, guv, buv, cr, cg, cb);
                    rgbToHsv(cr, cg, cb, sdiv, hdiv, h, s, v);
                    if (hsvInRange(h, s, v, range, false))
                        dst[c] = 255;
                }
            }
        });
        const auto elapsed = std::chrono::steady_clock::now() - start;
        std::cout << "iter time:" << std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count() / 1000
                  << std::endl;
        if (reverse)
            cv::bitwise_not(out, out);
        cv::Mat result;
        cv::bitwise_and(out, mask, result);
        return result;
    } catch (...) {
        return cv::Mat();
    }
}

cv::Mat MorphOperator(const cv::Mat &image, int type, int size)
{
    if (type == 0 || size == 0)
        return image;
    if ((type != 1 && type != 2) || size < 0)
        return cv::Mat();
    try {
        cv::Mat result;
        cv::morphologyEx(image, result, type == 1 ? cv::MORPH_OPEN : cv::MORPH_CLOSE, rectKernel(size),
                         cv::Point(-1, -1), 1, cv::BORDER_CONSTANT, cv::morphologyDefaultBorderValue());
        return result;
    } catch (...) {
        return cv::Mat();
    }
}

cv::Mat LogicOperator(const cv::Mat &image, int count)
{
    if (count == 0)
        return image;
    try {
        cv::Mat result;
        if (count < 0)
            cv::erode(image, result, rectKernel(3), cv::Point(-1, -1), -count, cv::BORDER_CONSTANT,
                      cv::morphologyDefaultBorderValue());
        else
            cv::dilate(image, result, rectKernel(3), cv::Point(-1, -1), count, cv::BORDER_CONSTANT,
                       cv::morphologyDefaultBorderValue());
        return result;
    } catch (...) {
        return cv::Mat();
    }
}

ErrorCode GetRenderOutput(const kbase::XImage &image, const TrainParams &params, const kbase::Roi &roi,
                          kbase::XImage &out, const kbase::Roi & /*second*/)
{
    try {
        const auto start = std::chrono::steady_clock::now();
        out.setImage(cv::Mat());
        const cv::Mat &yuyv = image.getImage();
        if (yuyv.empty())
            return EMPTY_IMAGE;
        if (yuyv.type() != CV_8UC2 || yuyv.cols % 2 != 0)
            return BAD_IMAGE;

        threshold_hsv range;
        bool hReverse = false, reverse = false, useValue = false;
        int morphType = 0, morphSize = 0, count = 0;
        params.GetHSVRange(range);
        params.GetH_reverse(hReverse);
        params.GetReverse(reverse);
        params.GetUseValue(useValue);
        params.GetMorphFilter(morphType, morphSize);
        params.GetCount(count);
        if (morphType < 0 || morphType > 2 || morphSize < 0)
            return BAD_PARAMS;

        const kbase::Roi box = kbase::getBoundingRect(roi);
        const auto *rect = std::get_if<kbase::rectParams>(&box.getRoiParams());
        if (!rect)
            return BAD_ROI;
        const cv::Mat mask = kbase::getMask(roi, cv::Size(yuyv.cols, yuyv.rows));

        // Only the rows of the bounding rectangle that lie in the picture are converted.
        const long long top = rect->origin.y;
        const long long bottom = top + rect->size.y;
        const int y0 = int(std::max(0LL, top));
        const int y1 = int(std::min<long long>(yuyv.rows, bottom));

        cv::Mat bin;
        if (y0 >= y1) {
            bin = cv::Mat::zeros(yuyv.rows, yuyv.cols, CV_8UC1);
        } else {
            bin = binaryOperator_yuyv(yuyv, range, hReverse, reverse, useValue, mask, y0, y1, rect->origin.x,
                                      rect->origin.x + rect->size.x);
            if (bin.empty())
                return INTERNAL_ERROR;
            const cv::Mat logic = LogicOperator(MorphOperator(bin, morphType, morphSize), count);
            if (logic.size() != bin.size() || logic.type() != CV_8UC1)
                return INTERNAL_ERROR;
            // logic and mask hold only 0 and 255, so their AND is 255 exactly where both are non-zero.
            forEachRowBlock(y0, y1, [&](int r0, int r1) {
                cv::Mat band = bin.rowRange(r0, r1);
                cv::bitwise_and(logic.rowRange(r0, r1), mask.rowRange(r0, r1), band);
            });
        }
        out.setImage(bin);
        const auto elapsed = std::chrono::steady_clock::now() - start;
        std::cout << "total time:" << std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count() / 1000
                  << std::endl;
        return SUCCESS;
    } catch (...) {
        out.setImage(cv::Mat());
        return INTERNAL_ERROR;
    }
}

void check(const cv::Mat &yuyv)
{
    try {
        if (yuyv.empty() || yuyv.type() != CV_8UC2 || yuyv.cols % 2 != 0)
            return;
        cv::Mat bgr(yuyv.rows, yuyv.cols, CV_8UC3);
        for (int r = 0; r < yuyv.rows; ++r) {
            const uchar *src = yuyv.ptr<uchar>(r);
            uchar *dst = bgr.ptr<uchar>(r);
            for (int j = 0; j < yuyv.cols; j += 2, src += 4) {
                int ruv, guv, buv, cr, cg, cb;
                chromaTerms(src[1], src[3], ruv, guv, buv);
                for (int k = 0; k < 2; ++k) {
                    lumaToRgb(src[2 * k], ruv, guv, buv, cr, cg, cb);
                    uchar *p = dst + 3 * (j + k);
                    p[0] = uchar(cb);
                    p[1] = uchar(cg);
                    p[2] = uchar(cr);
                }
            }
        }
        cv::imwrite("D:/ttt.png", bgr);
        cv::Mat reference;
        cv::cvtColor(yuyv, reference, cv::COLOR_YUV2BGR_YUYV);
        cv::imwrite("D:/yuyv.png", reference);
    } catch (...) { }
}

} // namespace color_render
} // namespace zt_tools
} // namespace dravel
