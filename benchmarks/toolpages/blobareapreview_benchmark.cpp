// Blob area preview: the grey blob area page on a 2592 x 1944 grey template whose left half is dark,
// from a finished grey slider edit to the render painted in the page's real image view (shown at 1032 x 774, the
// picture zoomed to fit: the width of the picture area in a 1440 x 900 window), against the same extraction
// composed of plain OpenCV calls in the same process (inRange, morphologyEx, dilate, the ROI mask, bitwise_and,
// findNonZero).
// Cases: roi:0 the tool ROI the page makes for a new tool (the centred quarter), roi:1 one ROI over the whole picture
// (2.5 M extracted pixels).
// Counters: ms (one change), opencv_ms (one run of the composition), ratio (ms / opencv_ms) and vsGoal (ms / 100 ms).
#include "imageview/renderscheduler.h"
#include "support/run_benchmarks.h"
#include "support/toolpage/recordingimagepage.h"
#include "toolpages/algblobarea.h"
#include "toolpages/blobextractioneditor.h"
#include "toolpages/blobpreviewbaseline.h"
#include "widgets/doubleslider.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include <opencv2/imgproc.hpp>

namespace {

constexpr int Width = 2592;
constexpr int Height = 1944;
constexpr int Dark = 80;
constexpr int Light = 200;
const QSize ShownView(1032, 774);

// The render job whose picture the view's last paint showed.
class PaintedJob : public QObject
{
public:
    explicit PaintedJob(RoiGraphicsView *view)
        : m_view(view)
    {
        view->viewport()->installEventFilter(this);
    }
    quint64 job = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            job = m_view->renderScheduler().lastShownJob();
        return QObject::eventFilter(watched, event);
    }

private:
    RoiGraphicsView *m_view;
};

// The left half dark, the right half light: one blob of half the picture lies in the dark range.
cv::Mat halfDarkPicture()
{
    cv::Mat picture(Height, Width, CV_8UC1, cv::Scalar(Light));
    picture(cv::Rect(0, 0, Width / 2, Height)).setTo(cv::Scalar(Dark));
    return picture;
}

XStruct::RoiData wholePictureRoi()
{
    XStruct::RoiData roi;
    roi.algType = XEnum::toQString(XEnum::ToolType::BlobGrayArea);
    roi.shape = int(XEnum::RoiShape::RotatedRect);
    roi.shapeParams = { 0, 0, double(Width), double(Height), 0, 0, 0, 0, 0, 0 };
    return roi;
}

// The ROI (left, top, width, height, angle) as a picture mask, for the OpenCV composition.
cv::Mat roiMask(const XStruct::RoiData &roi)
{
    cv::Mat mask(Height, Width, CV_8UC1, cv::Scalar(0));
    const auto &p = roi.shapeParams;
    const cv::RotatedRect box(cv::Point2f(float(p[0] + p[2] / 2), float(p[1] + p[3] / 2)),
                              cv::Size2f(float(p[2]), float(p[3])), float(p[4]));
    cv::Point2f corners[4];
    box.points(corners);
    std::vector<cv::Point> polygon(corners, corners + 4);
    cv::fillConvexPoly(mask, polygon, cv::Scalar(255));
    return mask;
}

// A new grey blob area tool open in its editor, on a real image view showing the template picture.
struct OpenBlobAreaPage
{
    explicit OpenBlobAreaPage(const cv::Mat &picture)
        : config(kavrin::bench::templateSensor(
            picture.cols, picture.rows, false,
            QByteArray(reinterpret_cast<const char *>(picture.data), int(picture.total()))))
    {
        imagePage.setPictureSize(QSize(Width, Height));
        imagePage.setTemplatePicture(
            QImage(picture.data, picture.cols, picture.rows, int(picture.step), QImage::Format_Grayscale8).copy());
        imagePage.useRealView(config);
        RoiGraphicsView *view = imagePage.realView();
        view->resize(ShownView);
        view->setZoomFactor(double(ShownView.width()) / Width);
        view->show();
        painted = std::make_unique<PaintedJob>(view);
        page = std::make_unique<AlgBlobArea>(config, nullptr, &imagePage);
    }

    void open(const XStruct::RoiData &roi)
    {
        imagePage.setRois({ roi });
        XStruct::ToolData fresh;
        fresh.Type = int(XEnum::ToolType::BlobGrayArea);
        page->updateWindows(fresh, QStringLiteral("T1"), QString(), true);
        page->setTemplateImageShown(true);
        page->initUiState();
        settle();
    }

    // The user's finished edit of the grey range, until its render is painted in the view; false when none came
    // within 10 s.
    bool changeGreyRange(int low, int high)
    {
        RoiGraphicsView *view = imagePage.realView();
        const quint64 before = view->renderScheduler().lastScheduledJob();
        DoubleSlider *slider = page->findChild<BlobExtractionEditor *>()->greySlider();
        slider->setMinValue(low);
        slider->setMaxValue(high);
        Q_EMIT slider->signalValueFinished(low, high);
        return settle([&] { return view->renderScheduler().lastScheduledJob() > before; });
    }

    template<typename Done> bool settle(Done done)
    {
        QElapsedTimer waited;
        waited.start();
        RoiGraphicsView *view = imagePage.realView();
        while (!done() || view->renderScheduler().lastShownJob() < view->renderScheduler().lastScheduledJob()
               || painted->job < view->renderScheduler().lastShownJob()) {
            if (waited.elapsed() > 10000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        QCoreApplication::processEvents();
        return true;
    }
    bool settle()
    {
        return settle([] { return true; });
    }

    std::shared_ptr<ConfigData> config;
    kavrin::test::RecordingImagePage imagePage;
    std::unique_ptr<PaintedJob> painted;
    std::unique_ptr<AlgBlobArea> page;
};

void BM_BlobAreaPreview(benchmark::State &state)
{
    const cv::Mat picture = halfDarkPicture();
    OpenBlobAreaPage fixture(picture);
    const XStruct::RoiData roi = state.range(0) == 0
        ? defaultBlobRoi(QSize(Width, Height), 0, XEnum::toQString(XEnum::ToolType::BlobGrayArea), 200, 0)
        : wholePictureRoi();
    fixture.open(roi);
    const double baseline = kavrin::bench::openCvExtractionSeconds(
        picture, { cv::Scalar(Dark - 10), cv::Scalar(Dark + 10) }, 3, roiMask(roi));

    // Two ranges that both take the dark half, so that every change previews as many pixels.
    int change = 0;
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        const int spread = 10 + (change++ % 2);
        if (!fixture.changeGreyRange(Dark - spread, Dark + spread)) {
            state.SkipWithError("the change was not rendered within 10 s");
            return;
        }
    }
    const double seconds = timer.nsecsElapsed() / 1e9 / double(state.iterations());
    kavrin::bench::reportPreview(state, seconds, baseline);
    state.counters["points"] = double(
        fixture.imagePage.realView()->paintItemStore().edit().value(QStringLiteral("templ-blob-points")).points.size());
}
BENCHMARK(BM_BlobAreaPreview)->ArgName("roi")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return kavrin::bench::runBenchmarks(argc, argv);
}
