// Image view: paintResult of a 5 MP colour and a 1.3 MP grey picture with 20 paint items, and the raw
// decode of setRawImageData, each against the frames per second a sensor pushes at 113 MB/s.
// Counters: renders_per_s (one core, one job at a time), sensor_fps, ratio (>= 1 keeps up); the
// baseline in the same process is the picture alone (no items) for renders and a plain byte copy
// for the decode.
#include "imageview/roigraphicsview.h"
#include "model/configdata.h"
#include "support/run_benchmarks.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include <chrono>
#include <memory>

namespace {

constexpr double SensorBytesPerSecond = 113e6;

struct Picture
{
    int width;
    int height;
    int channels; // 3: YUYV colour sensor, two bytes a pixel
};

const Picture Pictures[] = { { 2448, 2048, 3 }, { 1280, 1024, 1 } };

QByteArray rawBytes(const Picture &picture)
{
    const int bytesPerPixel = picture.channels == 3 ? 2 : 1;
    QByteArray raw(picture.width * picture.height * bytesPerPixel, Qt::Uninitialized);
    for (int i = 0; i < raw.size(); ++i)
        raw[i] = char((i * 13 + i / 4096) & 0xFF);
    return raw;
}

std::unique_ptr<RoiGraphicsView> makeView(const Picture &picture, std::shared_ptr<ConfigData> &config)
{
    config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
    DeviceInfo info;
    info.model = QStringLiteral("MXC");
    info.channels = picture.channels;
    info.sizeTimes = picture.channels == 3 ? 2.0 : 1.0;
    config->setDeviceInfo(info);
    auto view = std::make_unique<RoiGraphicsView>(nullptr, QSize(picture.width, picture.height), config);
    view->setZoomFactor(0.5);
    return view;
}

// Twenty items of the kinds tool pages and previews store: outlines with labels, crosses, points.
void addItems(RoiGraphicsView &view, const Picture &picture)
{
    const double w = picture.width;
    const double h = picture.height;
    for (int i = 0; i < 20; ++i) {
        PaintItem item;
        item.pen = QPen(QColor(250, 127, 20), 2);
        const double x = w * (0.05 + 0.045 * i);
        const double y = h * (0.1 + 0.04 * i);
        switch (i % 5) {
        case 0:
            item.shape
                = { { "Shape", "RotatedRect" }, { "RoiLeftTopX", x },      { "RoiLeftTopY", y }, { "RoiWidth", 300 },
                    { "RoiHeight", 160 },       { "AngleDegree", 12 * i }, { "Text", "ROI" } };
            break;
        case 1:
            item.shape
                = { { "Shape", "Circle" }, { "CenterX", x }, { "CenterY", y }, { "Radius", 120 }, { "Text", "0.97" } };
            break;
        case 2:
            item.shape = { { "Shape", "Rect" },
                           { "RoiLeftTopX", x },
                           { "RoiLeftTopY", y },
                           { "RoiWidth", 200 },
                           { "RoiHeight", 90 } };
            break;
        case 3:
            item.shape = {
                { "Shape", "RotatedCross" }, { "CenterX", x }, { "CenterY", y }, { "AngleDegree", 45 }, { "Text", "P" }
            };
            break;
        default:
            for (int p = 0; p < 2000; ++p)
                item.points.push_back(cv::Point2f(float(x + p % 100), float(y + p / 100)));
            break;
        }
        view.setPaintItem(QStringLiteral("tool%1-%2").arg(i).arg(i % 2 ? "result-0" : "tool-roi"), item, false);
    }
}

double secondsPerRender(const RoiGraphicsView &view, const RenderState &state, int runs)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < runs; ++i)
        benchmark::DoNotOptimize(view.paintResult(state));
    return timer.nsecsElapsed() / 1e9 / runs;
}

void BM_PaintResult(benchmark::State &state)
{
    const Picture &picture = Pictures[state.range(0)];
    std::shared_ptr<ConfigData> config;
    auto view = makeView(picture, config);
    view->setRawImageData(rawBytes(picture));
    const double bare = secondsPerRender(*view, view->takeRenderState(), 3);
    addItems(*view, picture);
    const RenderState rendered = view->takeRenderState();

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(view->paintResult(rendered));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const double rendersPerSecond = double(state.iterations()) / seconds;
    const double frameBytes = double(picture.width) * picture.height * (picture.channels == 3 ? 2 : 1);
    const double sensorFps = SensorBytesPerSecond / frameBytes;
    state.counters["renders_per_s"] = rendersPerSecond;
    state.counters["sensor_fps"] = sensorFps;
    state.counters["ratio"] = rendersPerSecond / sensorFps;
    state.counters["vs_bare_picture"] = (seconds / double(state.iterations())) / bare;
}
BENCHMARK(BM_PaintResult)->Arg(0)->Arg(1)->ArgName("picture")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SetRawImageData(benchmark::State &state)
{
    const Picture &picture = Pictures[state.range(0)];
    std::shared_ptr<ConfigData> config;
    auto view = makeView(picture, config);
    const QByteArray raw = rawBytes(picture);

    QElapsedTimer copyTimer;
    copyTimer.start();
    for (int i = 0; i < 5; ++i) {
        QByteArray copy(raw.constData(), raw.size());
        benchmark::DoNotOptimize(copy.data());
    }
    const double copySeconds = copyTimer.nsecsElapsed() / 1e9 / 5;

    double decodeSeconds = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        view->setRawImageData(raw);
        decodeSeconds += timer.nsecsElapsed() / 1e9;
        // The render it schedules is not part of the decode.
        state.PauseTiming();
        while (view->lastShownJob() < view->lastScheduledJob())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        state.ResumeTiming();
    }
    const double perDecode = decodeSeconds / double(state.iterations());
    const double frameInterval = double(raw.size()) / SensorBytesPerSecond;
    state.counters["decode_ms"] = perDecode * 1e3;
    state.counters["sensor_frame_ms"] = frameInterval * 1e3;
    state.counters["ratio"] = frameInterval / perDecode;
    state.counters["vs_copy"] = perDecode / copySeconds;
}
BENCHMARK(BM_SetRawImageData)->Arg(0)->Arg(1)->ArgName("picture")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return kavrin::bench::runBenchmarks(argc, argv);
}
