// The grey classification preview and the colour recognition training on a 2592 x 1944 template, each against the
// plain OpenCV composition of the same result in the same process.
// Grey: ThreshMask's GetFeatureMask in a circle ROI and the mask's points, against inRange, a drawn circle mask,
// bitwise_and and findNonZero. Colour: base64 decoding, YUYV to BGR and ColorIdentificationTrain in a rotated
// rectangle, against cvtColor and a masked cv::mean.
// Counters: ms (one run), opencv_ms (one run of the composition), ratio (ms / opencv_ms) and vsGoal (ms / 100 ms).
#include "binarize/thresh_mask.h"
#include "imageview/roigraphicsview.h"
#include "model/xenum.h"
#include "platform/ztcolor_identification/color_identification.h"
#include "support/run_benchmarks.h"
#include "toolpages/blobpreviewbaseline.h"
#include "toolpages/colourtraining.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <opencv2/imgproc.hpp>

namespace {

constexpr int Width = 2592;
constexpr int Height = 1944;

QByteArray pictureBytes(int bytesPerPixel)
{
    QByteArray raw(Width * Height * bytesPerPixel, Qt::Uninitialized);
    for (int i = 0; i < raw.size(); ++i)
        raw[i] = char(((i % 4099) * 7 + i / 8191) & 0xFF);
    return raw;
}

template<typename Work> double secondsPerRun(Work work, int runs)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < runs; ++i)
        work();
    return timer.nsecsElapsed() / 1e9 / runs;
}

void BM_GreyPreview(benchmark::State &state)
{
    const QByteArray raw = pictureBytes(1);
    const cv::Mat grey(Height, Width, CV_8UC1, const_cast<char *>(raw.constData()));
    const cv::Point2d centre(Width / 2, Height / 2);
    const double radius = 800;
    const kbase::Roi roi(kbase::RoiType::Circle, kbase::circleParams(centre, radius));

    const double baseline = secondsPerRun(
        [&] {
            cv::Mat selected;
            cv::inRange(grey, cv::Scalar(50), cv::Scalar(180), selected);
            cv::Mat circle(grey.size(), CV_8UC1, cv::Scalar(0));
            cv::circle(circle, cv::Point(int(centre.x), int(centre.y)), int(radius), cv::Scalar(255), cv::FILLED);
            cv::bitwise_and(selected, circle, selected);
            std::vector<cv::Point> points;
            cv::findNonZero(selected, points);
            benchmark::DoNotOptimize(points.data());
        },
        3);

    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        binary::ThreshMask thresh;
        thresh.GetTrainParamsPtr().SetGrayLimitRange(50, 180);
        thresh.GetTrainParamsPtr().SetReverseFlag(false);
        const cv::Mat mask = thresh.GetFeatureMask(kbase::XImage(grey, cv::Mat::eye(3, 3, CV_64F), 0), roi);
        const std::vector<cv::Point2f> points = TemplatePreviews::maskPoints(mask);
        benchmark::DoNotOptimize(points.data());
    }
    kavrin::bench::reportPreview(state, timer.nsecsElapsed() / 1e9 / double(state.iterations()), baseline);
}
BENCHMARK(BM_GreyPreview)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ColourTraining(benchmark::State &state)
{
    const QByteArray rawBytes = pictureBytes(2);
    const QByteArray base64 = rawBytes.toBase64();
    XStruct::RoiData record;
    record.shape = int(XEnum::RoiShape::RotatedRect);
    record.shapeParams = { 648, 486, 1296, 972, 15, 0, 0, 0, 0, 0 };
    const kbase::Roi roi = colourTrainingRoi({ record });
    cv::Mat region(Height, Width, CV_8UC1, cv::Scalar(0));
    region(cv::Rect(648, 486, 1296, 972)).setTo(255);

    const double baseline = secondsPerRun(
        [&] {
            const cv::Mat source(Height, Width, CV_8UC2, const_cast<char *>(rawBytes.constData()));
            cv::Mat bgr;
            cv::cvtColor(source, bgr, cv::COLOR_YUV2BGR_YUY2);
            benchmark::DoNotOptimize(cv::mean(bgr, region));
        },
        3);

    zt_tools::color_identification::TrainParams params;
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        const cv::Mat bgr = yuyvPictureToBgr(QByteArray::fromBase64(base64), Width, Height);
        zt_tools::color_identification::ColorIdentificationTrain(kbase::XImage(bgr, cv::Mat::eye(3, 3, CV_64F), 0),
                                                                 params, roi);
        zt_tools::color_identification::HSVRange range;
        params.GetHSVRange(range);
        benchmark::DoNotOptimize(range);
    }
    kavrin::bench::reportPreview(state, timer.nsecsElapsed() / 1e9 / double(state.iterations()), baseline);
}
BENCHMARK(BM_ColourTraining)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return kavrin::bench::runBenchmarks(argc, argv);
}
