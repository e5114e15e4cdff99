// Image pushes from an emulated sensor through the socket, a hub in its own thread and the result parser
// to a display-ready QImage: frames per second, one frame in flight and pipelined, for a 1.3 MP grey
// and a 5 MP YUYV image, against a plain socket with the frame reader in the same process.
// Binds the sensor ports, so it runs only inside a private network namespace (scripts/netns).
#include "comm/communimanager.h"
#include "comm/framecodec.h"
#include "comm/imagedataanalysis.h"
#include "comm/tcpsocket.h"
#include "model/configdata.h"
#include "support/emulator/sensoremulator.h"
#include "support/hubroute.h"
#include "support/threadedsensor.h"
#include "support/wait_until.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

namespace {

using kavrin::bench::PlainReceiver;
using kavrin::bench::Tally;
using kavrin::bench::ThreadedSensor;
using kavrin::bench::waitForEvents;
using kavrin::bench::waitUntil;

struct Picture
{
    int width;
    int height;
    int sizeTimes; // 1 grey, 2 YUYV
    double goalPerSecond; // four times what a 1 GbE link carries of this picture
};

// state.range(0): 0 the 1.3 MP grey picture, 1 the 5 MP YUYV picture.
Picture pictureOf(int64_t which)
{
    return which == 0 ? Picture { 1280, 1024, 1, 345.0 } : Picture { 2592, 1944, 2, 45.0 };
}

// The sensor's pushed result with its picture, framed once, before anything is timed.
QByteArray framedPush(const Picture &picture)
{
    QByteArray image(picture.width * picture.height * picture.sizeTimes, Qt::Uninitialized);
    for (int i = 0; i < image.size(); ++i)
        image[i] = char((i * 13) & 0xFF);
    const QJsonObject result {
        { "HasResult", "Yes" }, { "HasImage", "Yes" }, { "ProjectResult", true }, { "OutputArray", QJsonArray {} }
    };
    return FrameWriter::encodeJson(result, image);
}

// Sends `frames` pushes, keeping at most `window` of them unconfirmed, and returns the seconds
// it took until the last one was confirmed; a negative value when one was not.
double pushFrames(ThreadedSensor &sensor, const QByteArray &framed, int frames, int window, const Tally &done)
{
    QElapsedTimer clock;
    clock.start();
    for (int sent = 0; sent < frames; ++sent) {
        if (!waitForEvents([&] { return done.count > sent - window; }, 20000))
            return -1.0;
        sensor.sendRaw(framed);
    }
    if (!waitForEvents([&] { return done.count >= frames; }, 20000))
        return -1.0;
    return double(clock.nsecsElapsed()) / 1e9;
}

double baselineSeconds(const QByteArray &framed, int frames, int window)
{
    ThreadedSensor sensor;
    if (!sensor.started())
        return -1.0;
    // The baseline: a plain socket in a thread of its own that feeds the frame reader and counts messages.
    Tally messages;
    PlainReceiver receiver([&messages](const char *, qint64, quint32) { messages.post(); });
    receiver.start();
    double seconds = -1.0;
    if (waitUntil([&] { return sensor.clientCount() == 1; }, 5000))
        seconds = pushFrames(sensor, framed, frames, window, messages);
    receiver.stop();
    return seconds;
}

// state.range(0): the picture (see pictureOf); state.range(1): frames in flight.
void BM_HubParserImagePush(benchmark::State &state)
{
    const Picture picture = pictureOf(state.range(0));
    const int window = int(state.range(1));
    const QByteArray framed = framedPush(picture);
    const int baselineFrames = picture.sizeTimes == 1 ? 60 : 20;
    const double baseline = baselineSeconds(framed, baselineFrames, window) / baselineFrames;
    if (baseline <= 0) {
        state.SkipWithError("baseline failed");
        return;
    }

    CommuniManager::Timing timing;
    timing.heartbeatIntervalMs = 3600 * 1000;
    CommuniManager::setTiming(timing);
    ThreadedSensor sensor;
    if (!sensor.started()) {
        state.SkipWithError("the sensor emulator could not listen");
        return;
    }
    auto config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
    DeviceInfo info;
    info.model = QStringLiteral("MXC");
    info.sizeTimes = picture.sizeTimes;
    config->setDeviceInfo(info);
    ImageDataAnalysis parser(QSize(picture.width, picture.height), config);
    // The pages' route: the parsed picture, queued into the GUI thread.
    Tally shown;
    QObject::connect(
        &parser, &ImageDataAnalysis::signalParsedDataTransform, &shown,
        [&shown](const QImage &image) {
            if (!image.isNull())
                ++shown.count;
        },
        Qt::QueuedConnection);

    kavrin::bench::HubRoute route(parser);
    if (!route.connect(sensor)) {
        state.SkipWithError("connect failed");
    } else {
        // One frame sent per iteration, once fewer than `window` are waiting to be shown; the time
        // runs until the last one is shown.
        int sent = 0;
        bool failed = false;
        QElapsedTimer clock;
        clock.start();
        for (auto _ : state) {
            if (!waitForEvents([&] { return shown.count > sent - window; }, 20000)) {
                failed = true;
                break;
            }
            sensor.sendRaw(framed);
            ++sent;
        }
        if (failed || !waitForEvents([&] { return shown.count >= sent; }, 20000))
            state.SkipWithError("frame was not shown");
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        const double perFrame = sent > 0 ? seconds / double(sent) : 0.0;
        state.counters["framesPerSecond"] = perFrame > 0 ? 1.0 / perFrame : 0.0;
        state.counters["vsGoal"] = perFrame * picture.goalPerSecond;
        state.counters["vsBaseline"] = perFrame / baseline;
        state.counters["baselinePerSecond"] = 1.0 / baseline;
        state.SetBytesProcessed(int64_t(sent) * framed.size());
    }
    CommuniManager::setTiming(CommuniManager::Timing());
}
BENCHMARK(BM_HubParserImagePush)
    ->ArgsProduct({ { 0, 1 }, { 1, 4 } })
    ->ArgNames({ "picture", "inFlight" })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
