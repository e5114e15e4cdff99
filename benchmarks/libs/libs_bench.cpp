// GetRenderOutput and ThreshMask on a 5 MP picture in one thread, each against the OpenCV composition
// that computes the same mask with the same steps; the counter "vsOpenCV" is the ratio of the medians.
// Freed memory stays resident for both, so neither pays the page faults of fresh large buffers
// that the other does not.
#include "binarize/thresh_mask.h"
#include "colorrender/color_render.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <tbb/task_arena.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <sstream>
#include <vector>

namespace {

const int kWidth = 2592;
const int kHeight = 1944;

// Keeps the libraries' timing lines out of the report.
class QuietStdout
{
public:
    QuietStdout()
        : m_saved(std::cout.rdbuf(m_sink.rdbuf()))
    { }
    ~QuietStdout() { std::cout.rdbuf(m_saved); }

private:
    std::ostringstream m_sink;
    std::streambuf *m_saved;
};

// Large blocks come from the heap and freed ones are kept: both sides reuse their buffers' pages
// from the second run on, as a long-running program does.
void keepFreedMemoryResident()
{
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
}

template<typename Work> double secondsOf(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs ours and the baseline alternately in an arena of one thread with OpenCV serial; reports
// ours as the iteration time and the ratio of the medians.
template<typename Ours, typename Baseline>
void compareInOneThread(benchmark::State &state, Ours ours, Baseline baseline)
{
    keepFreedMemoryResident();
    const int cvThreads = cv::getNumThreads();
    cv::setNumThreads(1);
    std::vector<double> oursSeconds;
    std::vector<double> baselineSeconds;
    tbb::task_arena arena(1);
    arena.execute([&] {
        // One untimed run of each first: its buffers' pages stay for the timed ones.
        ours();
        baseline();
        for (auto _ : state) {
            oursSeconds.push_back(secondsOf(ours));
            state.SetIterationTime(oursSeconds.back());
            baselineSeconds.push_back(secondsOf(baseline));
        }
    });
    cv::setNumThreads(cvThreads);
    std::sort(oursSeconds.begin(), oursSeconds.end());
    std::sort(baselineSeconds.begin(), baselineSeconds.end());
    state.counters["vsOpenCV"] = oursSeconds[oursSeconds.size() / 2] / baselineSeconds[baselineSeconds.size() / 2];
    state.SetLabel("one thread");
}

zt_tools::color_render::TrainParams renderParams()
{
    zt_tools::color_render::TrainParams params;
    params.SetHSVRange(zt_tools::color_render::threshold_hsv { 20, 90, 40, 255, 40, 255 });
    params.SetMorphFilter(2, 3);
    params.SetCount(1);
    return params;
}

void BM_GetRenderOutput(benchmark::State &state)
{
    QuietStdout quiet;
    cv::Mat yuyv(kHeight, kWidth, CV_8UC2);
    cv::RNG(1).fill(yuyv, cv::RNG::UNIFORM, 0, 256);
    const kbase::XImage image(yuyv, cv::Mat::eye(3, 3, CV_64F), 0);
    const zt_tools::color_render::TrainParams params = renderParams();
    const kbase::Roi roi(kbase::RoiType::Rect, kbase::rectParams({ 0, 0 }, { kWidth, kHeight }));
    kbase::XImage out;
    cv::Mat masked;
    compareInOneThread(
        state,
        [&] {
            zt_tools::color_render::GetRenderOutput(image, params, roi, out);
            benchmark::DoNotOptimize(out.getImage().data);
        },
        [&] {
            // The same steps composed from OpenCV: YUYV to RGB to HSV, the range, the closing
            // (morphology type 2) and the one dilation with the library's constant border, and the
            // AND with the region.
            cv::Mat rgb, hsv, mask, closed, dilated, region;
            cv::cvtColor(yuyv, rgb, cv::COLOR_YUV2RGB_YUYV);
            cv::cvtColor(rgb, hsv, cv::COLOR_RGB2HSV);
            cv::inRange(hsv, cv::Scalar(20, 40, 40), cv::Scalar(90, 255, 255), mask);
            const cv::Mat square = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));
            cv::morphologyEx(mask, closed, cv::MORPH_CLOSE, square, cv::Point(-1, -1), 1, cv::BORDER_CONSTANT,
                             cv::morphologyDefaultBorderValue());
            cv::dilate(closed, dilated, square, cv::Point(-1, -1), 1, cv::BORDER_CONSTANT,
                       cv::morphologyDefaultBorderValue());
            region = cv::Mat::zeros(yuyv.size(), CV_8UC1);
            cv::rectangle(region, cv::Rect(0, 0, kWidth, kHeight), cv::Scalar(255), cv::FILLED);
            cv::bitwise_and(dilated, region, masked);
            benchmark::DoNotOptimize(masked.data);
        });
    // Both must compute the same mask, or the ratio compares different work.
    cv::Mat differing;
    if (out.getImage().size() == masked.size()) {
        cv::compare(out.getImage(), masked, differing, cv::CMP_NE);
        state.counters["maskDiffPixels"] = cv::countNonZero(differing);
    } else {
        state.counters["maskDiffPixels"] = double(masked.total());
    }
}
BENCHMARK(BM_GetRenderOutput)->Iterations(21)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_ThreshMask(benchmark::State &state)
{
    cv::Mat grey(kHeight, kWidth, CV_8UC1);
    cv::RNG(2).fill(grey, cv::RNG::UNIFORM, 0, 256);
    const kbase::XImage image(grey, cv::Mat::eye(3, 3, CV_64F), 0);
    const kbase::Roi roi(kbase::RoiType::Circle, kbase::circleParams({ kWidth / 2.0, kHeight / 2.0 }, kHeight / 2.0));
    compareInOneThread(
        state,
        [&] {
            binary::ThreshMask tm;
            tm.GetTrainParamsPtr().SetGrayLimitRange(60, 180);
            const cv::Mat mask = tm.GetFeatureMask(image, roi);
            benchmark::DoNotOptimize(mask.data);
        },
        [&] {
            // The grey range, the region drawn by OpenCV and their intersection.
            cv::Mat range, masked;
            cv::inRange(grey, cv::Scalar(60), cv::Scalar(180), range);
            cv::Mat region = cv::Mat::zeros(grey.size(), CV_8UC1);
            cv::circle(region, cv::Point(kWidth / 2, kHeight / 2), kHeight / 2, cv::Scalar(255), cv::FILLED);
            cv::bitwise_and(range, region, masked);
            benchmark::DoNotOptimize(masked.data);
        });
}
BENCHMARK(BM_ThreshMask)->Iterations(21)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
