// Blob area preview: the blob area training and its point overlay on a 2592 x 1944 grey template with a full-picture
// ROI and half the pixels extracted (the training, the "templ-blob-points" item and a render of the view), against
// the same extraction composed of plain OpenCV calls in the same process (inRange, morphologyEx, dilate,
// bitwise_and, findNonZero).
// Counters: ms (one preview) and ratio (its time against the OpenCV composition's).
#include "platform/kbase/roi.h"
#include "platform/kbase/ximage.h"
#include "platform/ztblob/find_blob_area.h"
#include "support/run_benchmarks.h"
#include "toolpages/blobpreviewbaseline.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include <opencv2/imgproc.hpp>

namespace {

constexpr int Width = 2592;
constexpr int Height = 1944;
constexpr int Dark = 80;
constexpr int Light = 200;

// Alternating runs of 16 dark and 16 light pixels: half the picture lies in the dark range.
cv::Mat halfDarkPicture()
{
    cv::Mat picture(Height, Width, CV_8UC1);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            picture.at<uchar>(y, x) = uchar((x / 16 + y / 16) % 2 ? Light : Dark);
    return picture;
}

using kavrin::bench::openCvExtractionSeconds;
using kavrin::bench::TemplateView;

// The dark-and-light picture in the view, and the view's tool ROI as the training takes it.
struct Fixture
{
    Fixture()
        : picture(halfDarkPicture())
        , templateView(Width, Height, false,
                       QByteArray(reinterpret_cast<const char *>(picture.data), int(picture.total())))
    {
        RoiGraphicsView::roiDataToRoi(templateView.roi, region);
    }

    cv::Mat picture;
    TemplateView templateView;
    kbase::Roi region;
};

void BM_BlobAreaPreview(benchmark::State &state)
{
    Fixture fixture;
    const double baseline
        = openCvExtractionSeconds(fixture.picture, { cv::Scalar(Dark - 10), cv::Scalar(Dark + 10) }, 3);
    zt_tools::find_blob_area::TrainParams params;
    params.SetBinaryThresholdRange(Dark - 10, Dark + 10);
    params.SetMorphFilter(1, 3);
    params.SetCount(1);
    const QPen pen(QBrush(QColor(0, 255, 51)), 1);
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        cv::Mat template8;
        fixture.templateView.view->getTemplateImageMat(template8);
        const kbase::XImage image(template8, cv::Mat::eye(3, 3, CV_64F), 0);
        kbase::XImage output(cv::Mat(), cv::Mat::eye(3, 3, CV_64F), 0);
        zt_tools::find_blob_area::FindBlobAreaTrain(image, params, output, fixture.region, kbase::Roi());
        fixture.templateView.view->setMaskPoints(QStringLiteral("templ-blob-points"), pen, output.getImage());
        benchmark::DoNotOptimize(fixture.templateView.view->paintResult());
    }
    const double seconds = timer.nsecsElapsed() / 1e9 / double(state.iterations());
    state.counters["ms"] = seconds * 1e3;
    state.counters["opencv_ms"] = baseline * 1e3;
    state.counters["ratio"] = seconds / baseline;
}
BENCHMARK(BM_BlobAreaPreview)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return kavrin::bench::runBenchmarks(argc, argv);
}
