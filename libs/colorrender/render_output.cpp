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
#include <iostream>

using namespace color_render_detail;

namespace dravel {
namespace zt_tools {
namespace color_render {

namespace {

// Runs body(r0, r1) over rows [rowStart, rowEnd) on the oneTBB workers, one row per task at least.
template <typename Body>
void forEachRowBlock(int rowStart, int rowEnd, const Body &body)
{
    if (rowStart >= rowEnd)
        return;
    tbb::task_group_context context(tbb::task_group_context::isolated);
    tbb::parallel_for(
        tbb::blocked_range<int>(rowStart, rowEnd, 1),
        [&](const tbb::blocked_range<int> &block) { body(block.begin(), block.end()); },
        tbb::auto_partitioner(), context);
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

cv::Mat rectKernel(int size)
{
    return cv::getStructuringElement(cv::MORPH_RECT, cv::Size(size, size), cv::Point(-1, -1));
}

} // namespace

cv::Mat binaryOperator_yuyv(const cv::Mat &yuyv, threshold_hsv range, bool h_reverse, bool reverse, bool use_value,
                            const cv::Mat &mask, int rowStart, int rowEnd, int /*colStart*/, int /*colEnd*/)
{
    try {
        if (yuyv.empty() || yuyv.type() != CV_8UC2 || yuyv.cols % 2 != 0 || mask.type() != CV_8UC1 ||
            mask.size() != yuyv.size())
            return cv::Mat();
        int sdiv[256], hdiv[256];
        buildHsvTables(sdiv, hdiv);
        cv::Mat result = cv::Mat::zeros(yuyv.rows, yuyv.cols, CV_8UC1);
        const uchar in = reverse ? 0 : 255;
        const uchar outside = reverse ? 255 : 0;
        const int cols = yuyv.cols;

        forEachRowBlock(std::max(rowStart, 0), std::min(rowEnd, yuyv.rows), [&](int r0, int r1) {
            for (int r = r0; r < r1; ++r) {
                const uchar *src = yuyv.ptr<uchar>(r);
                const uchar *m = mask.ptr<uchar>(r);
                uchar *dst = result.ptr<uchar>(r);
                for (int j = 0; j < cols; j += 2, src += 4) {
                    if (!m[j] && !m[j + 1])
                        continue;
                    const int y0 = src[0], u = src[1], y1 = src[2], v = src[3];
                    if (use_value) {
                        dst[j] = range.v_min <= y0 && y0 <= range.v_max ? in : outside;
                        dst[j + 1] = range.v_min <= y1 && y1 <= range.v_max ? in : outside;
                        continue;
                    }
                    int ruv, guv, buv;
                    chromaTerms(u, v, ruv, guv, buv);
                    int cr, cg, cb, h, s, val;
                    lumaToRgb(y0, ruv, guv, buv, cr, cg, cb);
                    rgbToHsv(cr, cg, cb, sdiv, hdiv, h, s, val);
                    dst[j] = hsvInRange(h, s, val, range, h_reverse) ? in : outside;
                    lumaToRgb(y1, ruv, guv, buv, cr, cg, cb);
                    rgbToHsv(cr, cg, cb, sdiv, hdiv, h, s, val);
                    dst[j + 1] = hsvInRange(h, s, val, range, h_reverse) ? in : outside;
                }
            }
        });
        return result;
    } catch (...) {
        return cv::Mat();
    }
}

cv::Mat binaryOperator_yuv(const cv::Mat &image, threshold_hsv range, bool /*h_reverse*/, bool reverse,
                           bool /*use_value*/, const cv::Mat &mask, int rowStart, int rowEnd, int colStart,
                           int colEnd)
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
            forEachRowBlock(y0, y1, [&](int r0, int r1) {
                for (int r = r0; r < r1; ++r) {
                    const uchar *l = logic.ptr<uchar>(r);
                    const uchar *m = mask.ptr<uchar>(r);
                    uchar *dst = bin.ptr<uchar>(r);
                    for (int c = 0; c < bin.cols; ++c)
                        dst[c] = l[c] && m[c] ? 255 : 0;
                }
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
    } catch (...) {
    }
}

} // namespace color_render
} // namespace zt_tools
} // namespace dravel
