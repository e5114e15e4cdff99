// Image pushes from an emulated sensor through a hub in its own thread and the result parser to display data:
// frames per second and the latency of one frame, for a 1.3 MP grey and a 1.3 MP YUYV image.
// Binds the sensor ports, so it runs only inside a private network namespace (scripts/netns).
#include "comm/communimanager.h"
#include "comm/imagedataanalysis.h"
#include "comm/tcpsocket.h"
#include "model/configdata.h"
#include "support/emulator/sensoremulator.h"
#include "support/wait_until.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <functional>

namespace {

using kavrin::bench::waitUntil;

// state.range(0): bytes per pixel, 1 grey or 2 YUYV.
void BM_HubParserImagePush(benchmark::State &state)
{
    const int width = 1280;
    const int height = 1024;
    const int sizeTimes = int(state.range(0));
    CommuniManager::Timing timing;
    timing.heartbeatIntervalMs = 3600 * 1000;
    CommuniManager::setTiming(timing);

    kavrin::emulator::SensorEmulator sensor;
    if (!sensor.start()) {
        state.SkipWithError(qPrintable(sensor.errorString()));
        return;
    }
    auto config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
    DeviceInfo info;
    info.model = QStringLiteral("MXC");
    info.sizeTimes = sizeTimes;
    config->setDeviceInfo(info);
    ImageDataAnalysis parser(QSize(width, height), config);
    std::atomic<int> shown { 0 };
    QObject::connect(&parser, &ImageDataAnalysis::signalParsedDataTransform, [&](const QImage &image) {
        if (!image.isNull())
            ++shown;
    });

    QThread hubThread;
    auto hub = std::make_unique<CommuniManager>(
        QJsonObject { { "CommuniInfo", QJsonObject { { "CSmode", 1 }, { "HasUdp", 0 } } } });
    std::atomic<int> connected { -1 };
    QObject receiver;
    // The workspace's route: hub reply signal, queued to the GUI thread, then into the parser.
    QObject::connect(
        hub.get(), &CommuniManager::signalCommuniManagerToControl, &receiver,
        [&](const QJsonObject &message) {
            if (message.value("Order") == "Response")
                connected = message.value("MessageInfo").toObject().value("Msgcode").toInt();
            else if (message.contains("CameraImage"))
                parser.pushData(message);
        },
        Qt::QueuedConnection);
    hub->moveToThread(&hubThread);
    hubThread.start();
    hub->connectToDevice(QString(), QStringLiteral("127.0.0.1"), 0);
    if (!waitUntil([&] { return connected.load() >= 0 && sensor.clientCount() == 1; }, 5000) || connected != 0) {
        state.SkipWithError("connect failed");
    } else {
        QByteArray image(width * height * sizeTimes, Qt::Uninitialized);
        for (int i = 0; i < image.size(); ++i)
            image[i] = char((i * 13) & 0xFF);
        const QJsonObject result {
            { "Order", "MainRunCycle" }, { "HasResult", "Yes" }, { "HasImage", "Yes" }, { "ProjectResult", true }
        };
        int expected = 0;
        for (auto _ : state) {
            sensor.push(result, image);
            ++expected;
            if (!waitUntil([&] { return shown.load() >= expected; }, 10000)) {
                state.SkipWithError("frame was not shown");
                break;
            }
        }
        state.SetItemsProcessed(state.iterations());
        state.SetBytesProcessed(int64_t(state.iterations()) * image.size());
    }
    hubThread.quit();
    hubThread.wait();
    hub.reset();
    CommuniManager::setTiming(CommuniManager::Timing());
}
BENCHMARK(BM_HubParserImagePush)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("bytesPerPixel")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
