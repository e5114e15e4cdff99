// Blob extraction preview: one pick on a 2592 x 1944 grey or YUYV template with a full-picture ROI, from the pick to
// the drawn overlay (the library's pick, the view's extraction, its point item and a render of the view), against
// the same extraction composed of plain OpenCV calls in the same process (cvtColor for colour, inRange,
// morphologyEx, dilate, bitwise_and, findNonZero).
// Counters: ms (one pick to overlay), opencv_ms, ratio (ms / opencv_ms) and vsGoal (ms / 100 ms).
// The blob locate preview: the find-blob training and the point overlay on a grey template of which half the pixels
// are extracted, against inRange, morphologyEx, bitwise_and and findNonZero on the same picture.
#include "colorrender/color_render.h"
#include "platform/kbase/roi.h"
#include "platform/kbase/ximage.h"
#include "platform/ztblob/blob_exist.h"
#include "platform/ztblob/find_blob.h"
#include "support/run_benchmarks.h"
#include "toolpages/blobpreviewbaseline.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>

namespace {

constexpr int Width = 2592;
constexpr int Height = 1944;

QByteArray templateBytes(bool colour)
{
    QByteArray raw(Width * Height * (colour ? 2 : 1), Qt::Uninitialized);
    for (int i = 0; i < raw.size(); ++i)
        raw[i] = char(((i % 4099) * 7 + i / 8191) & 0xFF);
    return raw;
}

// Rows of grey 87 and grey 200 taking turns: a range around 87 extracts half the picture.
QByteArray halfExtractedGreyBytes()
{
    QByteArray raw(Width * Height, Qt::Uninitialized);
    for (int row = 0; row < Height; ++row)
        std::fill_n(raw.data() + qsizetype(row) * Width, Width, char(row % 2 ? 200 : 87));
    return raw;
}

using kavrin::bench::OpenCvExtraction;
using kavrin::bench::openCvExtractionSeconds;
using kavrin::bench::TemplateView;

void BM_PickToOverlay(benchmark::State &state)
{
    const bool colour = state.range(0) == 1;
    TemplateView fixture(Width, Height, colour, templateBytes(colour));
    const cv::Mat picture = fixture.view->templatePreviews().templateImageMat(!colour, colour);
    const OpenCvExtraction steps = colour ? OpenCvExtraction { cv::Scalar(0, 40, 40), cv::Scalar(30, 255, 255), true }
                                          : OpenCvExtraction { cv::Scalar(77), cv::Scalar(97) };
    const double baseline = openCvExtractionSeconds(picture, steps, 3);

    zt_tools::blob_exist::TrainParams grey;
    grey.SetMorphFilter(1, 3);
    grey.SetCount(1);
    zt_tools::color_render::TrainParams hsv;
    hsv.SetMorphFilter(1, 3);
    hsv.SetCount(1);
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        if (colour) {
            hsv.AddPoint(cv::Vec3b(200, 40, 40));
            benchmark::DoNotOptimize(fixture.view->renderCurrentTemplBlobPoints(hsv, true));
        } else {
            grey.AddPoint(87);
            benchmark::DoNotOptimize(fixture.view->renderCurrentTemplBlobPoints(grey, true));
        }
        benchmark::DoNotOptimize(fixture.view->paintResult());
    }
    const double seconds = timer.nsecsElapsed() / 1e9 / double(state.iterations());
    kavrin::bench::reportPreview(state, seconds, baseline);
}
BENCHMARK(BM_PickToOverlay)->Arg(0)->Arg(1)->ArgName("colour")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FindBlobToOverlay(benchmark::State &state)
{
    TemplateView fixture(Width, Height, false, halfExtractedGreyBytes());
    cv::Mat picture;
    fixture.view->getTemplateImageMat(picture);
    // The find-blob training grows nothing: no dilation.
    const double baseline = openCvExtractionSeconds(picture, { cv::Scalar(77), cv::Scalar(97), false, false }, 3);

    zt_tools::find_blob::TrainParams params;
    params.SetBinaryThresholdRange(77, 97);
    params.SetMorphFilter(1, 3);
    kbase::Roi region;
    RoiGraphicsView::roiDataToRoi(fixture.roi, region);
    const QPen pen(QColor(0, 255, 51));
    const cv::Mat identity = cv::Mat::eye(3, 3, CV_64F);
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        // As the page's preview: the template read, the training and the overlay.
        cv::Mat templ;
        fixture.view->getTemplateImageMat(templ);
        const kbase::XImage input(templ, identity, 0);
        kbase::XImage output(cv::Mat(), identity, 0);
        zt_tools::find_blob::BlobFindTrain(input, params, output, region, kbase::Roi());
        fixture.view->setMaskPoints(QStringLiteral("templ-blob-points"), pen, output.getImage());
        benchmark::DoNotOptimize(fixture.view->paintResult());
    }
    const double seconds = timer.nsecsElapsed() / 1e9 / double(state.iterations());
    kavrin::bench::reportPreview(state, seconds, baseline);
}
BENCHMARK(BM_FindBlobToOverlay)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return kavrin::bench::runBenchmarks(argc, argv);
}
