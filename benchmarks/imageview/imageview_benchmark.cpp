// Image view: paintResult of a 5 MP colour and a 1.3 MP grey picture with 20 paint items, the same with a
// device result of 20 tool entries (and of 500), and the raw decode of setRawImageData, each against the
// frames per second a sensor pushes at 113 MB/s.
// Counters: renders_per_s (one core, one job at a time), sensor_fps, ratio (>= 1 keeps up); the
// baseline in the same process is the picture alone (no items) for renders and a plain byte copy
// for the decode. The device result rows also give vsGoal (four times line rate / renders per second,
// at most 1 meets it) and overlay_ms_per_entry (time above the bare picture per entry); the 500-entry
// row sets its time per entry against the 20-entry result rendered in the same process
// (per_entry_vs_20, 1 is linear). BM_PaintAtShownScale: the live render at the scale the view shows the grey picture
// against the full-size render (vs_full_size). BM_CirclesAgainstBoxes: twenty circular search areas, half of them
// rings, against twenty boxes of the same size (vs_boxes).
#include "imageview/renderscheduler.h"
#include "imageview/roigraphicsview.h"
#include "model/configdata.h"
#include "support/run_benchmarks.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>

#include <chrono>
#include <cmath>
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

// Twenty entries of mixed tools, spread over the picture and moved by shift pixels: one with a search
// area of a 1000-corner polygon, one counting 200 blob boxes; tool ids count from first.
QJsonArray mixedEntries(const Picture &picture, int first, double shift)
{
    const double w = picture.width;
    const double h = picture.height;
    const auto rect = [](double x, double y, double rw, double rh) {
        return QJsonObject {
            { "Shape", "Rect" }, { "RoiLeftTopX", x }, { "RoiLeftTopY", y }, { "RoiWidth", rw }, { "RoiHeight", rh }
        };
    };
    const auto withRender = [](const QString &key, const QJsonObject &shape, bool status) {
        return QJsonObject { { "RenderInfo", QJsonObject { { "Status", status }, { key, shape }, { "Score", 0.9 } } } };
    };
    const char *types[] = { "FigureCounter", "PositionCorrection", "FigureLocate", "CircleLocate", "ScanCode" };
    QJsonArray entries;
    for (int i = 0; i < 20; ++i) {
        const double x = w * (0.05 + 0.045 * i) + shift;
        const double y = h * (0.1 + 0.04 * i) + shift;
        QJsonObject entry { { "ToolType", types[i % 5] },
                            { "ToolUuid", QStringLiteral("tool%1").arg(first + i) },
                            { "Success", i % 3 ? "OK" : "NG" } };
        QJsonObject search = rect(x, y, 400, 300);
        search["roi_shape_type"] = "Rect";
        entry["SearchRoiInfo"] = search;
        switch (i % 5) {
        case 0:
        case 1:
        case 2:
            entry["ResultList"] = QJsonArray { withRender("Roi", rect(x + 20, y + 20, 200, 120), i % 2) };
            break;
        case 3:
            entry["ResultList"] = QJsonArray { QJsonObject {
                { "Shape", "Circle" }, { "CenterX", x + 150 }, { "CenterY", y + 150 }, { "Radius", 90 } } };
            break;
        default:
            entry["needRun"] = true;
            entry["ResultList"] = QJsonArray { QJsonObject { { "StrCode", QStringLiteral("CODE-%1").arg(i) },
                                                             { "DPointX", QJsonArray { x, x + 120, x + 120, x } },
                                                             { "DPointY", QJsonArray { y, y, y + 120, y + 120 } } } };
            break;
        }
        entries.append(entry);
    }
    QJsonArray polygon;
    for (int p = 0; p < 1000; ++p) {
        const double a = 2 * M_PI * p / 1000;
        polygon.append(QJsonObject { { "pointX", w / 2 + w / 3 * std::cos(a) + shift },
                                     { "pointY", h / 2 + h / 3 * std::sin(a) + shift } });
    }
    QJsonObject polygonArea { { "roi_shape_type", "Polygon" }, { "PointList", polygon } };
    QJsonObject polygonEntry = entries.at(1).toObject();
    polygonEntry["SearchRoiInfo"] = polygonArea;
    entries[1] = polygonEntry;

    QJsonArray blobs;
    for (int b = 0; b < 200; ++b)
        blobs.append(withRender("BoundingRect",
                                rect(w * (b % 20) / 20 + shift, h * (b / 20) / 10 + shift, w / 25, h / 12), b % 7));
    entries[2] = QJsonObject { { "ToolType", "BlobCounter" },
                               { "ToolUuid", QStringLiteral("blobs%1").arg(first) },
                               { "Success", "OK" },
                               { "ResultNum", 200 },
                               { "ResultList", blobs } };
    return entries;
}

// A device result of twenty entries of that mix, the edited tool among them; more entries repeat the
// mix, every twenty moved a little further.
QJsonObject mixedResult(const Picture &picture, int entryCount = 20)
{
    QJsonArray entries;
    for (int first = 0; first < entryCount; first += 20) {
        const QJsonArray mix = mixedEntries(picture, first, first / 20 * 7.0);
        for (int i = 0; i < mix.size() && first + i < entryCount; ++i)
            entries.append(mix.at(i));
    }
    return { { "HasImage", "Yes" }, { "OutputString", "OK" }, { "ResultList", entries } };
}

// Hands the view a device result with its picture as the image page does, in the format the sensor's
// bytes were decoded to, and waits until its render is shown; the state then holds the result items
// that render left.
RenderState resultState(RoiGraphicsView &view, const QJsonObject &result)
{
    view.setParsedData(QString(), QJsonArray(), view.currentImage(), result, QJsonArray());
    while (view.renderScheduler().lastShownJob() < view.renderScheduler().lastScheduledJob())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return view.takeRenderState();
}

void BM_PaintToolResults(benchmark::State &state)
{
    const Picture &picture = Pictures[state.range(0)];
    const int entryCount = int(state.range(1));
    std::shared_ptr<ConfigData> config;
    auto view = makeView(picture, config);
    view->setRawImageData(rawBytes(picture));
    const double bare = secondsPerRender(*view, view->takeRenderState(), 5);
    view->setCurUuid("tool7");
    // The mix of twenty on its own, for the time per entry the larger result is set against.
    double twentySeconds = 0;
    if (entryCount != 20)
        twentySeconds = secondsPerRender(*view, resultState(*view, mixedResult(picture)), 10);
    const RenderState rendered = resultState(*view, mixedResult(picture, entryCount));
    const QString gallery = qEnvironmentVariable("KAVRIN_GALLERY_DIR");
    if (!gallery.isEmpty() && QDir().mkpath(gallery))
        view->paintResult(rendered).save(QDir(gallery).filePath(
            QStringLiteral("overlay_%1x%2_%3.png").arg(picture.width).arg(picture.height).arg(entryCount)));

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(view->paintResult(rendered));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const double perRender = seconds / double(state.iterations());
    const double rendersPerSecond = 1.0 / perRender;
    const double frameBytes = double(picture.width) * picture.height * (picture.channels == 3 ? 2 : 1);
    const double sensorFps = SensorBytesPerSecond / frameBytes;
    state.counters["renders_per_s"] = rendersPerSecond;
    state.counters["sensor_fps"] = sensorFps;
    state.counters["ratio"] = rendersPerSecond / sensorFps;
    state.counters["vsGoal"] = 4.0 * sensorFps / rendersPerSecond;
    state.counters["vs_bare_picture"] = perRender / bare;
    const double perEntry = (perRender - bare) / entryCount;
    state.counters["overlay_ms_per_entry"] = perEntry * 1e3;
    if (twentySeconds > 0)
        state.counters["per_entry_vs_20"] = perEntry / ((twentySeconds - bare) / 20.0);
}
BENCHMARK(BM_PaintToolResults)
    ->Args({ 0, 20 })
    ->Args({ 1, 20 })
    ->Args({ 1, 500 })
    ->ArgNames({ "picture", "entries" })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The live render of the 1.3 MP grey picture with the twenty entries at the scale the view shows it (percent),
// against the full-size render of the same state in the same process (counter vs_full_size).
void BM_PaintAtShownScale(benchmark::State &state)
{
    const Picture &picture = Pictures[1];
    std::shared_ptr<ConfigData> config;
    auto view = makeView(picture, config);
    view->setRawImageData(rawBytes(picture));
    view->setCurUuid("tool7");
    RenderState rendered = resultState(*view, mixedResult(picture));
    const double fullSize = secondsPerRender(*view, rendered, 10);
    rendered.shownScale = double(state.range(0)) / 100.0;

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(view->paintResult(rendered));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double perRender = seconds / double(state.iterations());
    state.counters["full_size_ms"] = fullSize * 1e3;
    state.counters["vs_full_size"] = perRender / fullSize;
}
BENCHMARK(BM_PaintAtShownScale)->Arg(50)->Arg(70)->ArgName("percent")->Unit(benchmark::kMillisecond)->UseRealTime();

// Twenty tools spread over the picture, each with a search area of 160 pixels across: with circles, half of them a
// circle presence tool whose found circle makes a ring with its area; with boxes of the same size, half of them a
// grey area tool whose found box lies in its area as the circle does.
QJsonObject searchAreasResult(const Picture &picture, bool circles, double shift = 0)
{
    constexpr double Radius = 80;
    QJsonArray entries;
    for (int i = 0; i < 20; ++i) {
        const double cx = picture.width * (0.1 + 0.2 * (i % 5)) + shift;
        const double cy = picture.height * (0.12 + 0.25 * (i / 5)) + shift;
        const bool ring = i % 2 == 1;
        const auto area = [&](double r) {
            if (circles)
                return QJsonObject {
                    { "roi_shape_type", "Circle" }, { "CenterX", cx }, { "CenterY", cy }, { "Radius", r }
                };
            return QJsonObject { { "roi_shape_type", "Rect" },
                                 { "RoiLeftTopX", cx - r },
                                 { "RoiLeftTopY", cy - r },
                                 { "RoiWidth", 2 * r },
                                 { "RoiHeight", 2 * r } };
        };
        QJsonObject entry { { "ToolUuid", QStringLiteral("area%1").arg(i) },
                            { "Success", "OK" },
                            { "SearchRoiInfo", area(Radius) } };
        if (ring && circles) {
            entry["ToolType"] = "CircleHasOrNot";
            entry["ResultInfoList"]
                = QJsonArray { QJsonObject { { "pointX", cx }, { "pointY", cy }, { "radius", 0.6 * Radius } } };
        } else if (ring) {
            // A found box drawn the way a found circle is: one outline in the entry's colour.
            entry["ToolType"] = "BlobGrayArea";
            entry["BoundingRect"] = area(0.6 * Radius);
        } else {
            entry["ToolType"] = "FigureCounter";
            entry["ResultList"] = QJsonArray();
        }
        entries.append(entry);
    }
    return { { "HasImage", "Yes" }, { "ResultList", entries } };
}

// The live render of the 1.3 MP grey picture with twenty circular search areas, half of them rings, at the scale
// shown (percent), against the render of boxes of the same size in the same process (counter vs_boxes, about 1 is
// the goal: a circle costs about what a box does); moving_vs_boxes: the same circles moved for every render, so that
// none is drawn where it was drawn before.
void BM_CirclesAgainstBoxes(benchmark::State &state)
{
    const Picture &picture = Pictures[1];
    std::shared_ptr<ConfigData> config;
    auto view = makeView(picture, config);
    view->setRawImageData(rawBytes(picture));
    RenderState circles = resultState(*view, searchAreasResult(picture, true));
    RenderState boxes = resultState(*view, searchAreasResult(picture, false));
    circles.shownScale = boxes.shownScale = double(state.range(0)) / 100.0;
    const QString gallery = qEnvironmentVariable("KAVRIN_GALLERY_DIR");
    if (!gallery.isEmpty() && QDir().mkpath(gallery)) {
        for (const bool round : { true, false })
            view->paintResult(round ? circles : boxes)
                .save(QDir(gallery).filePath(
                    QStringLiteral("searchareas_%1_%2.png").arg(round ? "circles" : "boxes").arg(state.range(0))));
    }

    // Box renders before and after the circles', so that both meet the same load.
    double boxSeconds = secondsPerRender(*view, boxes, 20);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(view->paintResult(circles));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    boxSeconds = (boxSeconds + secondsPerRender(*view, boxes, 20)) / 2;
    // Circles that move from result to result, as found circles do: none of them drawn at that place before.
    RenderState moving = circles;
    QElapsedTimer timer;
    timer.start();
    constexpr int Moves = 20;
    for (int i = 1; i <= Moves; ++i) {
        moving.result = searchAreasResult(picture, true, 0.37 * i);
        benchmark::DoNotOptimize(view->paintResult(moving));
    }
    const double movingSeconds = timer.nsecsElapsed() / 1e9 / Moves;
    const double perRender = seconds / double(state.iterations());
    state.counters["boxes_ms"] = boxSeconds * 1e3;
    state.counters["vs_boxes"] = perRender / boxSeconds;
    state.counters["moving_vs_boxes"] = movingSeconds / boxSeconds;
}
BENCHMARK(BM_CirclesAgainstBoxes)
    ->Arg(100)
    ->Arg(70)
    ->Arg(50)
    ->ArgName("percent")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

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
        while (view->renderScheduler().lastShownJob() < view->renderScheduler().lastScheduledJob())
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
