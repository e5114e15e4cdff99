// Milliseconds per call of GetRenderOutput and ThreshMask on a 5 MP picture,
// with the parallel loops and confined to one thread (argument 1).
#include "binarize/thresh_mask.h"
#include "colorrender/color_render.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <tbb/task_arena.h>

#include <iostream>
#include <sstream>

namespace {

const int kWidth = 2592;
const int kHeight = 1944;

// Keeps the libraries' timing lines out of the report.
class QuietStdout
{
public:
    QuietStdout() : m_saved(std::cout.rdbuf(m_sink.rdbuf())) {}
    ~QuietStdout() { std::cout.rdbuf(m_saved); }

private:
    std::ostringstream m_sink;
    std::streambuf *m_saved;
};

// Runs work in the caller's default arena, or in an arena of one thread with OpenCV serial.
template <typename Work>
void runWithThreads(benchmark::State &state, Work work)
{
    const bool single = state.range(0) == 1;
    state.SetLabel(single ? "one thread" : "parallel");
    const int cvThreads = cv::getNumThreads();
    if (single)
        cv::setNumThreads(1);
    tbb::task_arena arena(single ? 1 : tbb::task_arena::automatic);
    arena.execute([&] {
        for (auto _ : state)
            work();
    });
    cv::setNumThreads(cvThreads);
}

void BM_GetRenderOutput(benchmark::State &state)
{
    QuietStdout quiet;
    cv::Mat yuyv(kHeight, kWidth, CV_8UC2);
    cv::RNG(1).fill(yuyv, cv::RNG::UNIFORM, 0, 256);
    const kbase::XImage image(yuyv, cv::Mat::eye(3, 3, CV_64F), 0);
    zt_tools::color_render::TrainParams params;
    params.SetHSVRange(zt_tools::color_render::threshold_hsv{20, 90, 40, 255, 40, 255});
    params.SetMorphFilter(2, 3);
    params.SetCount(1);
    const kbase::Roi roi(kbase::RoiType::Rect, kbase::rectParams({0, 0}, {kWidth, kHeight}));
    runWithThreads(state, [&] {
        kbase::XImage out;
        zt_tools::color_render::GetRenderOutput(image, params, roi, out);
        benchmark::DoNotOptimize(out.getImage().data);
    });
}
BENCHMARK(BM_GetRenderOutput)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ThreshMask(benchmark::State &state)
{
    cv::Mat grey(kHeight, kWidth, CV_8UC1);
    cv::RNG(2).fill(grey, cv::RNG::UNIFORM, 0, 256);
    const kbase::XImage image(grey, cv::Mat::eye(3, 3, CV_64F), 0);
    const kbase::Roi roi(kbase::RoiType::Circle, kbase::circleParams({kWidth / 2.0, kHeight / 2.0}, kHeight / 2.0));
    runWithThreads(state, [&] {
        binary::ThreshMask tm;
        tm.GetTrainParamsPtr().SetGrayLimitRange(60, 180);
        const cv::Mat mask = tm.GetFeatureMask(image, roi);
        benchmark::DoNotOptimize(mask.data);
    });
}
BENCHMARK(BM_ThreshMask)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
