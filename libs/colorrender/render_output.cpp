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

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#endif

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void *addr);
extern "C" void __tsan_release(void *addr);
#endif

using namespace color_render_detail;

namespace dravel {
namespace zt_tools {
namespace color_render {

namespace {

// TBB joins its workers inside its own code, which ThreadSanitizer cannot see: each block's rows are
// released to the caller's reads after the loop.
void blockDone(tbb::task_group_context &context)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_release(&context);
#else
    (void)context;
#endif
}

void allBlocksDone(tbb::task_group_context &context)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(&context);
#else
    (void)context;
#endif
}

// Runs body(r0, r1) over rows [rowStart, rowEnd) on the oneTBB workers, one row per task at least.
template<typename Body> void forEachRowBlock(int rowStart, int rowEnd, const Body &body)
{
    if (rowStart >= rowEnd)
        return;
    tbb::task_group_context context(tbb::task_group_context::isolated);
    tbb::parallel_for(
        tbb::blocked_range<int>(rowStart, rowEnd, 1),
        [&](const tbb::blocked_range<int> &block) {
            body(block.begin(), block.end());
            blockDone(context);
        },
        tbb::auto_partitioner(), context);
    allBlocksDone(context);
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

// The HSV range as one inclusive test per channel (hue, saturation, value). A bound pair with lo > hi
// holds no value; hueOutside turns the hue test round: hues strictly between a wrapped range's
// bounds are the ones left out (hsvInRange).
struct ChannelTests
{
    uchar lo[3];
    uchar hi[3];
    bool hueOutside = false;
};

ChannelTests channelTestsOf(const threshold_hsv &range, bool hReverse)
{
    ChannelTests t {};
    const auto set = [&t](int channel, int lo, int hi) {
        int first, last;
        if (channelBounds(lo, hi, first, last)) {
            t.lo[channel] = uchar(first);
            t.hi[channel] = uchar(last);
        } else {
            t.lo[channel] = 255;
            t.hi[channel] = 0;
        }
    };
    set(1, range.s_min, range.s_max);
    set(2, range.v_min, range.v_max);
    if (!hReverse) {
        set(0, range.h_min, range.h_max);
    } else {
        int first, last;
        t.hueOutside = channelBounds(range.h_min + 1, range.h_max - 1, first, last);
        set(0, t.hueOutside ? first : 0, t.hueOutside ? last : 255);
    }
    return t;
}

// One row: dst[x] is 255 where the HSV pixel passes the tests, 0 elsewhere, complemented by flip,
// and 0 for both pixels of a pair whose mask bytes are both 0.
void selectRowScalar(const uchar *hsv, const uchar *mask, uchar *dst, int cols, const ChannelTests &t, uchar flip)
{
    for (int x = 0; x < cols; x += 2) {
        const bool pairIn = mask[x] || mask[x + 1];
        for (int k = x; k < x + 2; ++k) {
            const uchar *p = hsv + 3 * k;
            const bool hueInside = t.lo[0] <= p[0] && p[0] <= t.hi[0];
            const bool in
                = hueInside != t.hueOutside && t.lo[1] <= p[1] && p[1] <= t.hi[1] && t.lo[2] <= p[2] && p[2] <= t.hi[2];
            dst[k] = pairIn ? uchar((in ? 255 : 0) ^ flip) : 0;
        }
    }
}

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define KAVRIN_COLOR_RENDER_X86 1

// lanes[channel][part]: the byte shuffle that takes the channel's bytes of pixels 0..15 from the
// part-th 16 of the 48 bytes that hold them; -128 leaves a lane 0.
struct GatherShuffles
{
    signed char lanes[3][3][16];
};

constexpr GatherShuffles gatherShuffles()
{
    GatherShuffles g {};
    for (int channel = 0; channel < 3; ++channel) {
        for (int part = 0; part < 3; ++part) {
            for (int lane = 0; lane < 16; ++lane) {
                const int at = 3 * lane + channel;
                g.lanes[channel][part][lane] = static_cast<signed char>(at / 16 == part ? at % 16 : -128);
            }
        }
    }
    return g;
}

// selectRowScalar sixteen pixels at a time: the three channels are gathered from the
// interleaved row with byte shuffles and tested with unsigned byte minima and maxima.
__attribute__((target("ssse3"))) void selectRowSsse3(const uchar *hsv, const uchar *mask, uchar *dst, int cols,
                                                     const ChannelTests &t, uchar flip)
{
    static constexpr GatherShuffles gather = gatherShuffles();
    __m128i shuffles[3][3];
    __m128i lo[3], hi[3];
    for (int channel = 0; channel < 3; ++channel) {
        for (int part = 0; part < 3; ++part)
            shuffles[channel][part] = _mm_loadu_si128(reinterpret_cast<const __m128i *>(gather.lanes[channel][part]));
        lo[channel] = _mm_set1_epi8(char(t.lo[channel]));
        hi[channel] = _mm_set1_epi8(char(t.hi[channel]));
    }
    const __m128i hueFlip = _mm_set1_epi8(t.hueOutside ? char(-1) : 0);
    const __m128i outFlip = _mm_set1_epi8(char(flip));
    const __m128i zero = _mm_setzero_si128();
    // The last pixels are done again as the row's last whole block: the width is even, so that
    // block starts on a pair.
    for (int next = 0; next < cols; next += 16) {
        const int x = std::min(next, cols - 16);
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(hsv + 3 * x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(hsv + 3 * x + 16));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(hsv + 3 * x + 32));
        __m128i in[3];
        for (int channel = 0; channel < 3; ++channel) {
            const __m128i v = _mm_or_si128(
                _mm_or_si128(_mm_shuffle_epi8(a, shuffles[channel][0]), _mm_shuffle_epi8(b, shuffles[channel][1])),
                _mm_shuffle_epi8(c, shuffles[channel][2]));
            in[channel] = _mm_and_si128(_mm_cmpeq_epi8(_mm_max_epu8(v, lo[channel]), v),
                                        _mm_cmpeq_epi8(_mm_min_epu8(v, hi[channel]), v));
        }
        const __m128i selected = _mm_and_si128(_mm_xor_si128(in[0], hueFlip), _mm_and_si128(in[1], in[2]));
        const __m128i pairOut = _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(mask + x)), zero);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + x),
                         _mm_andnot_si128(pairOut, _mm_xor_si128(selected, outFlip)));
    }
}
// From YUYV straight to the tests, eight pixels in 32-bit lanes: the same fixed-point conversions
// as OpenCV's YUYV to RGB and RGB to HSV (pixel_hsv.h). Their division tables hold the quotients
// 255 * 4096 / v and 30 * 4096 / diff rounded to integers; a quotient n / d lies at least 1 / (2d)
// from a half and its single-precision value within 0.07 / d of it, so rounding that value gives
// the table's entry.
__attribute__((target("avx2"))) inline __m256i channelOfLuma(__m256i luma, __m256i chroma)
{
    const __m256i value = _mm256_srai_epi32(_mm256_add_epi32(luma, chroma), 20);
    return _mm256_min_epi32(_mm256_max_epi32(value, _mm256_setzero_si256()), _mm256_set1_epi32(255));
}

__attribute__((target("avx2"))) inline __m256i insideBounds(__m256i x, int lo, int hi)
{
    return _mm256_andnot_si256(
        _mm256_or_si256(_mm256_cmpgt_epi32(_mm256_set1_epi32(lo), x), _mm256_cmpgt_epi32(x, _mm256_set1_epi32(hi))),
        _mm256_set1_epi32(-1));
}

// All ones in the lanes of the eight pixels of yuyv (16 bytes) that pass the tests.
__attribute__((target("avx2"))) inline __m256i selectYuyv8(__m128i yuyv, const ChannelTests &t)
{
    const __m128i lumaBytes = _mm_setr_epi8(0, 2, 4, 6, 8, 10, 12, 14, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m128i cbBytes = _mm_setr_epi8(1, 1, 5, 5, 9, 9, 13, 13, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m128i crBytes = _mm_setr_epi8(3, 3, 7, 7, 11, 11, 15, 15, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i y = _mm256_cvtepu8_epi32(_mm_shuffle_epi8(yuyv, lumaBytes));
    const __m256i u = _mm256_sub_epi32(_mm256_cvtepu8_epi32(_mm_shuffle_epi8(yuyv, cbBytes)), _mm256_set1_epi32(128));
    const __m256i v = _mm256_sub_epi32(_mm256_cvtepu8_epi32(_mm_shuffle_epi8(yuyv, crBytes)), _mm256_set1_epi32(128));
    const __m256i half = _mm256_set1_epi32(1 << 19);
    const __m256i ruv = _mm256_add_epi32(_mm256_mullo_epi32(v, _mm256_set1_epi32(1673527)), half);
    const __m256i guv = _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(v, _mm256_set1_epi32(-852492)),
                                                          _mm256_mullo_epi32(u, _mm256_set1_epi32(-409993))),
                                         half);
    const __m256i buv = _mm256_add_epi32(_mm256_mullo_epi32(u, _mm256_set1_epi32(2116026)), half);
    const __m256i luma = _mm256_mullo_epi32(_mm256_max_epi32(_mm256_sub_epi32(y, _mm256_set1_epi32(16)), zero),
                                            _mm256_set1_epi32(1220542));
    const __m256i r = channelOfLuma(luma, ruv);
    const __m256i g = channelOfLuma(luma, guv);
    const __m256i b = channelOfLuma(luma, buv);

    const __m256i value = _mm256_max_epi32(r, _mm256_max_epi32(g, b));
    const __m256i diff = _mm256_sub_epi32(value, _mm256_min_epi32(r, _mm256_min_epi32(g, b)));
    // Quotients by 0 are inf or NaN; the tables hold 0 there.
    const __m256i sdiv = _mm256_andnot_si256(
        _mm256_cmpeq_epi32(value, zero),
        _mm256_cvtps_epi32(_mm256_div_ps(_mm256_set1_ps(255.f * 4096.f), _mm256_cvtepi32_ps(value))));
    const __m256i hdiv = _mm256_andnot_si256(
        _mm256_cmpeq_epi32(diff, zero),
        _mm256_cvtps_epi32(_mm256_div_ps(_mm256_set1_ps(30.f * 4096.f), _mm256_cvtepi32_ps(diff))));
    const __m256i rounding = _mm256_set1_epi32(1 << 11);
    const __m256i saturation = _mm256_srai_epi32(_mm256_add_epi32(_mm256_mullo_epi32(diff, sdiv), rounding), 12);
    const __m256i twoDiff = _mm256_add_epi32(diff, diff);
    const __m256i fromRed = _mm256_sub_epi32(g, b);
    const __m256i fromGreen = _mm256_add_epi32(_mm256_sub_epi32(b, r), twoDiff);
    const __m256i fromBlue = _mm256_add_epi32(_mm256_sub_epi32(r, g), _mm256_add_epi32(twoDiff, twoDiff));
    const __m256i sector = _mm256_blendv_epi8(_mm256_blendv_epi8(fromBlue, fromGreen, _mm256_cmpeq_epi32(value, g)),
                                              fromRed, _mm256_cmpeq_epi32(value, r));
    __m256i hue = _mm256_srai_epi32(_mm256_add_epi32(_mm256_mullo_epi32(sector, hdiv), rounding), 12);
    hue = _mm256_add_epi32(hue, _mm256_and_si256(_mm256_cmpgt_epi32(zero, hue), _mm256_set1_epi32(180)));

    __m256i hueIn = insideBounds(hue, t.lo[0], t.hi[0]);
    if (t.hueOutside)
        hueIn = _mm256_xor_si256(hueIn, _mm256_set1_epi32(-1));
    return _mm256_and_si256(
        hueIn, _mm256_and_si256(insideBounds(saturation, t.lo[1], t.hi[1]), insideBounds(value, t.lo[2], t.hi[2])));
}

// selectRowScalar on a YUYV row (at least sixteen pixels wide) instead of its HSV conversion.
__attribute__((target("avx2"))) void selectYuyvRowAvx2(const uchar *yuyv, const uchar *mask, uchar *dst, int cols,
                                                       const ChannelTests &t, uchar flip)
{
    const __m128i outFlip = _mm_set1_epi8(char(flip));
    const __m128i zero = _mm_setzero_si128();
    // As in selectRowSsse3, the last pixels are done again as the row's last whole block.
    for (int next = 0; next < cols; next += 16) {
        const int x = std::min(next, cols - 16);
        const __m256i first = selectYuyv8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(yuyv + 2 * x)), t);
        const __m256i second = selectYuyv8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(yuyv + 2 * x + 16)), t);
        // 32-bit lanes to bytes, in pixel order.
        const __m256i words = _mm256_permute4x64_epi64(_mm256_packs_epi32(first, second), 0xD8);
        const __m128i selected = _mm_packs_epi16(_mm256_castsi256_si128(words), _mm256_extracti128_si256(words, 1));
        const __m128i pairOut = _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(mask + x)), zero);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + x),
                         _mm_andnot_si128(pairOut, _mm_xor_si128(selected, outFlip)));
    }
}
#endif

// selectRowScalar for a whole row, sixteen pixels at a time where the processor can.
void selectRow(const uchar *hsv, const uchar *mask, uchar *dst, int cols, const ChannelTests &t, uchar flip,
               bool vectors)
{
#ifdef KAVRIN_COLOR_RENDER_X86
    if (vectors && cols >= 16) {
        selectRowSsse3(hsv, mask, dst, cols, t, flip);
        return;
    }
#else
    (void)vectors;
#endif
    selectRowScalar(hsv, mask, dst, cols, t, flip);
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

        const ChannelTests tests = channelTestsOf(range, h_reverse);
#ifdef KAVRIN_COLOR_RENDER_X86
        const bool vectors = cv::checkHardwareSupport(CV_CPU_SSSE3);
        const bool fromYuyv = !use_value && cols >= 16 && cv::checkHardwareSupport(CV_CPU_AVX2);
#else
        const bool vectors = false;
        const bool fromYuyv = false;
#endif

        forEachRowBlock(firstRow, endRow, [&](int r0, int r1) {
            // Strips of rows small enough to stay in the cache: OpenCV converts a strip to RGB
            // and HSV (its results are those of the fixed-point conversions), then each row takes
            // the range test and the pair mask in one pass.
            constexpr int stripRows = 16;
            cv::Mat rgb, hsv, selected;
            const uint16_t flip = in == 255 ? 0 : 0xFFFF;
            for (int s0 = r0; s0 < r1; s0 += stripRows) {
                const int s1 = std::min(r1, s0 + stripRows);
#ifdef KAVRIN_COLOR_RENDER_X86
                if (fromYuyv) {
                    for (int r = s0; r < s1; ++r)
                        selectYuyvRowAvx2(yuyv.ptr<uchar>(r), mask.ptr<uchar>(r), result.ptr<uchar>(r), cols, tests,
                                          uchar(flip));
                    continue;
                }
#endif
                if (!use_value) {
                    cv::cvtColor(yuyv.rowRange(s0, s1), rgb, cv::COLOR_YUV2RGB_YUYV);
                    cv::cvtColor(rgb, hsv, cv::COLOR_RGB2HSV);
                    for (int r = s0; r < s1; ++r)
                        selectRow(hsv.ptr<uchar>(r - s0), mask.ptr<uchar>(r), result.ptr<uchar>(r), cols, tests,
                                  uchar(flip), vectors);
                    continue;
                }
                int v0, v1;
                cv::Mat luma;
                cv::extractChannel(yuyv.rowRange(s0, s1), luma, 0);
                if (channelBounds(range.v_min, range.v_max, v0, v1))
                    cv::inRange(luma, cv::Scalar(v0), cv::Scalar(v1), selected);
                else
                    selected = cv::Mat::zeros(luma.size(), CV_8UC1);
                // Both bytes of a pair at once: selected holds 0 or 255, so "in" or "outside" is
                // the byte itself or its complement; pairs whose mask bytes are both 0 stay 0.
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
