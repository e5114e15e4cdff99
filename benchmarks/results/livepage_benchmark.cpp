// The live picture end to end: the emulated sensor pushes results with pictures and tool entries at a
// steady rate through the socket, a hub in its own thread, the result parser and the result relay to
// the real image page with its view and overlays (offscreen platform). The baseline in the same run
// reads the same bytes with a plain socket and the frame reader and draws each picture as a QImage
// into a plain widget.
// Counters: counted (results that reached the relay / results pushed), shownPerSecond (pictures
// painted on screen), guiCpuMsPerFrame (GUI-thread CPU per pushed result) and vsBaseline (that over
// the baseline's); the memory row reports resident memory after 5 s and after 30 s.
// Binds the sensor ports, so it runs only inside a private network namespace (scripts/netns).
#include "comm/communimanager.h"
#include "comm/framecodec.h"
#include "comm/imagedataanalysis.h"
#include "comm/latestresult.h"
#include "core/utils_image.h"
#include "imageview/roigraphicsview.h"
#include "model/configdata.h"
#include "results/formimage.h"
#include "support/emulator/emulatornetwork.h"
#include "support/hubroute.h"
#include "support/plainpicture.h"
#include "support/run_benchmarks.h"
#include "support/threadedsensor.h"
#include "support/wait_until.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPainter>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <memory>

#include <unistd.h>

namespace {

using kavrin::bench::PaintCounter;
using kavrin::bench::PlainPictureWidget;
using kavrin::bench::PlainReceiver;
using kavrin::bench::ThreadedSensor;
using kavrin::bench::waitForEvents;
using kavrin::bench::waitUntil;

struct Picture
{
    int width;
    int height;
    int sizeTimes; // 1 grey, 2 YUYV
    double pushesPerSecond; // four times what a 1 GbE link carries of this picture
};

// state.range(0): 0 the 1.3 MP grey picture, 1 the 5 MP YUYV picture.
Picture pictureOf(int64_t which)
{
    return which == 0 ? Picture { 1280, 1024, 1, 345.0 } : Picture { 2592, 1944, 2, 45.0 };
}

double threadCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double residentMiB()
{
    long pages = 0;
    long resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// A pushed result of `entries` tool entries spread over the picture, each with its found region.
QByteArray framedPush(const Picture &picture, int entries)
{
    QByteArray image(picture.width * picture.height * picture.sizeTimes, Qt::Uninitialized);
    for (int i = 0; i < image.size(); ++i)
        image[i] = char((i * 13 + i / 4096) & 0xFF);
    QJsonArray list;
    for (int i = 0; i < entries; ++i) {
        const double x = picture.width * (0.02 + 0.9 * (i % 25) / 25.0);
        const double y = picture.height * (0.05 + 0.8 * (i / 25 % 20) / 20.0);
        const QJsonObject roi {
            { "Shape", "Rect" }, { "RoiLeftTopX", x }, { "RoiLeftTopY", y }, { "RoiWidth", 40 }, { "RoiHeight", 30 }
        };
        QJsonObject search = roi;
        search["RoiWidth"] = 60;
        search["RoiHeight"] = 50;
        search["roi_shape_type"] = "Rect";
        list.append(QJsonObject {
            { "ToolType", "FigureCounter" },
            { "ToolUuid", QStringLiteral("tool%1").arg(i) },
            { "Success", i % 3 ? "OK" : "NG" },
            { "ResultNum", 1 },
            { "SearchRoiInfo", search },
            { "ResultList",
              QJsonArray { QJsonObject {
                  { "RenderInfo", QJsonObject { { "Status", i % 3 != 0 }, { "Roi", roi }, { "Score", 0.9 } } } } } } });
    }
    const QJsonObject content { { "HasResult", "Yes" },
                                { "HasImage", "Yes" },
                                { "ProjectResult", true },
                                { "OutputString", "OK" },
                                { "ResultList", list } };
    // As the sensor frames it: the link wraps it into the client's Transmit message.
    return FrameWriter::encodeJson(content, image);
}

struct RunFigures
{
    qint64 pushed = 0;
    qint64 skipped = 0; // pushes the sensor left out: the link had not taken the earlier ones
    qint64 counted = 0;
    int paints = 0;
    double seconds = 0;
    double guiCpu = 0;
    bool ok = false;
};

RunFigures runBaseline(const QByteArray &framed, const Picture &picture, double seconds)
{
    RunFigures figures;
    ThreadedSensor sensor;
    if (!sensor.started())
        return figures;
    PlainPictureWidget widget;
    widget.resize(1366, 768);
    widget.show();
    PaintCounter counter;
    widget.installEventFilter(&counter);
    // The baseline's reader: the picture is made in its thread and handed to the widget.
    PlainReceiver receiver([&widget, picture](const char *data, qint64 len, quint32 jsonLen) {
        const QByteArray tail(data + jsonLen, int(len - jsonLen));
        const QImage image = Utils::rawImageToQImage(tail, picture.height, picture.width, double(picture.sizeTimes));
        QMetaObject::invokeMethod(&widget, [&widget, image] {
            widget.picture = image;
            ++widget.received;
            widget.update();
        });
    });
    receiver.start();
    if (waitUntil([&] { return sensor.clientCount() == 1; }, 5000)) {
        const double cpuStart = threadCpuSeconds();
        QElapsedTimer clock;
        clock.start();
        sensor.startPushing(framed, picture.pushesPerSecond);
        waitForEvents([&] { return clock.elapsed() >= qint64(seconds * 1000); }, int(seconds * 1000) + 1000);
        figures.pushed = sensor.stopPushing();
        figures.skipped = sensor.skippedPushes();
        figures.ok = waitForEvents([&] { return widget.received >= figures.pushed; }, 5000);
        figures.seconds = double(clock.nsecsElapsed()) / 1e9;
        figures.guiCpu = threadCpuSeconds() - cpuStart;
        figures.counted = widget.received;
        figures.paints = counter.paints;
    }
    receiver.stop();
    return figures;
}

// The real route: hub, parser, relay and the image page. Calls sample(elapsedSeconds) now and then.
RunFigures runPage(const QByteArray &framed, const Picture &picture, double seconds,
                   const std::function<void(double)> &sample = {})
{
    RunFigures figures;
    CommuniManager::Timing timing;
    timing.heartbeatIntervalMs = 3600 * 1000;
    CommuniManager::setTiming(timing);
    ThreadedSensor sensor;
    if (!sensor.started())
        return figures;
    auto config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
    DeviceInfo info;
    info.model = QStringLiteral("MXC");
    info.sizeTimes = picture.sizeTimes;
    info.channels = picture.sizeTimes == 2 ? 3 : 1;
    config->setDeviceInfo(info);

    FormImage page(QSize(picture.width, picture.height), config);
    page.resize(1366, 768);
    page.show();
    PaintCounter counter;
    page.view()->viewport()->installEventFilter(&counter);

    ImageDataAnalysis parser(QSize(picture.width, picture.height), config);
    LatestResultRelay relay;
    QObject::connect(&parser, &ImageDataAnalysis::signalParsedDataTransform, &relay, &LatestResultRelay::offer,
                     Qt::DirectConnection);
    QObject::connect(&relay, &LatestResultRelay::signalParsedDataTransform, &page, &FormImage::slotGetParsedData);

    kavrin::bench::HubRoute route(parser);
    if (route.connect(sensor)) {
        const double cpuStart = threadCpuSeconds();
        QElapsedTimer clock;
        clock.start();
        sensor.startPushing(framed, picture.pushesPerSecond);
        while (clock.elapsed() < qint64(seconds * 1000)) {
            QTimer tick;
            tick.setSingleShot(true);
            tick.start(250);
            waitForEvents([&] { return !tick.isActive(); }, 1000);
            if (sample)
                sample(double(clock.elapsed()) / 1000.0);
        }
        figures.pushed = sensor.stopPushing();
        figures.skipped = sensor.skippedPushes();
        figures.ok = waitForEvents([&] { return qint64(relay.offeredCount()) >= figures.pushed; }, 5000);
        figures.seconds = double(clock.nsecsElapsed()) / 1e9;
        figures.guiCpu = threadCpuSeconds() - cpuStart;
        figures.counted = qint64(relay.offeredCount());
        figures.paints = counter.paints;
    }
    CommuniManager::setTiming(CommuniManager::Timing());
    return figures;
}

// state.range(0): the picture (see pictureOf). Twenty tool entries, pushed at four times line rate.
void BM_LivePage(benchmark::State &state)
{
    const Picture picture = pictureOf(state.range(0));
    const QByteArray framed = framedPush(picture, 20);
    constexpr double Seconds = 3.0;
    for (auto _ : state) {
        const RunFigures base = runBaseline(framed, picture, Seconds);
        const RunFigures page = runPage(framed, picture, Seconds);
        // A run that lost results still reports: "counted" says how many arrived.
        if (base.pushed == 0 || page.pushed == 0) {
            state.SkipWithError(base.pushed == 0 ? "the baseline could not connect" : "the page could not connect");
            return;
        }
        const double pageCpu = page.guiCpu / double(page.pushed);
        const double baseCpu = base.guiCpu / double(base.pushed);
        state.SetIterationTime(page.seconds);
        state.counters["counted"] = double(page.counted) / double(page.pushed);
        state.counters["pushedPerSecond"] = double(page.pushed) / page.seconds;
        state.counters["shownPerSecond"] = double(page.paints) / page.seconds;
        state.counters["guiCpuMsPerFrame"] = pageCpu * 1e3;
        state.counters["baselineGuiCpuMsPerFrame"] = baseCpu * 1e3;
        state.counters["baselineShownPerSecond"] = double(base.paints) / base.seconds;
        state.counters["baselineCounted"] = double(base.counted) / double(base.pushed);
        state.counters["skipped"] = double(page.skipped);
        state.counters["baselineSkipped"] = double(base.skipped);
        state.counters["vsBaseline"] = pageCpu / baseCpu;
    }
}
BENCHMARK(BM_LivePage)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("picture")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// 500 tool entries per result, 5 results a second, for 30 s: resident memory must stay flat.
void BM_LivePageMemory(benchmark::State &state)
{
    Picture picture = pictureOf(0);
    picture.pushesPerSecond = 5.0;
    const QByteArray framed = framedPush(picture, 500);
    for (auto _ : state) {
        double atFive = 0;
        double atThirty = 0;
        const RunFigures page = runPage(framed, picture, 30.0, [&](double elapsed) {
            if (atFive == 0 && elapsed >= 5.0)
                atFive = residentMiB();
            atThirty = residentMiB();
        });
        if (page.pushed == 0 || atFive <= 0) {
            state.SkipWithError("the page could not connect");
            return;
        }
        state.SetIterationTime(page.seconds);
        state.counters["counted"] = double(page.counted) / double(page.pushed);
        state.counters["shownPerSecond"] = double(page.paints) / page.seconds;
        state.counters["residentMiBAt5s"] = atFive;
        state.counters["residentMiBAt30s"] = atThirty;
        state.counters["growth"] = atThirty / atFive;
    }
}
BENCHMARK(BM_LivePageMemory)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (!kavrin::emulator::inPrivateNetwork()) {
        std::fprintf(stderr, "%s binds sensor ports: run it with scripts/netns\n", argc > 0 ? argv[0] : "benchmark");
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return kavrin::bench::runBenchmarks(argc, argv);
}
