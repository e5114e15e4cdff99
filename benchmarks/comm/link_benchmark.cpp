// Image pushes from an emulated sensor through a TcpClient link over loopback: messages/s and MB/s.
// Binds the sensor ports, so it runs only inside a private network namespace (scripts/netns).
#include "comm/tcpclient.h"
#include "comm/tcpsocket.h"
#include "support/emulator/sensoremulator.h"
#include "support/wait_until.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonObject>

#include <atomic>
#include <cstdio>

namespace {

using kavrin::bench::waitUntil;

// Times one image at a time from the emulated sensor to the client's receive signal, over a real
// connection on loopback. The client connects first, and the run goes on only after a reply with
// code 0 and one client counted by the sensor. Each iteration then pushes the same picture and
// waits for its arrival, so nothing is pipelined and the rates include the full delivery delay.
void BM_LinkImagePush(benchmark::State &state)
{
    const int width = 1280;
    const int height = 1024;
    kavrin::emulator::SensorEmulator sensor;
    if (!sensor.start()) {
        state.SkipWithError(qPrintable(sensor.errorString()));
        return;
    }
    TcpClient client(TcpSocket::MainLinkKind, QJsonObject());
    // -1 stands for no reply yet, which keeps it apart from 0, the code that lets the run go on.
    std::atomic<int> connected { -1 };
    std::atomic<int> images { 0 };
    // Without a context object the lambda runs in whichever thread emits the signal, hence the
    // atomic counters.
    QObject::connect(&client, &CommPort::receive, [&](const QJsonObject &message) {
        if (message.value("Order") == "Response")
            connected = message.value("MessageInfo").toObject().value("Msgcode").toInt();
        else if (message.contains("CameraImage"))
            ++images;
    });
    Q_EMIT client.CommPort::signalSendData(QJsonObject {
        { "Order", "Connect" }, { "CommuniInfo", QJsonObject { { "IpAddr", "127.0.0.1" }, { "ConnectInfo", 1 } } } });
    if (!waitUntil([&] { return connected.load() >= 0 && sensor.clientCount() == 1; }, 5000) || connected != 0) {
        state.SkipWithError("connect failed");
        return;
    }
    QByteArray image(width * height, Qt::Uninitialized);
    for (int i = 0; i < image.size(); ++i)
        image[i] = char((i * 13) & 0xFF);
    const QJsonObject result { { "Order", "AlgorithmTestResultUpdate" },
                               { "ImageWidth", width },
                               { "ImageHeight", height } };

    int expected = 0;
    for (auto _ : state) {
        sensor.push(result, image);
        ++expected;
        // Both counts run over the whole benchmark, so the third push waits for images to reach 3.
        if (!waitUntil([&] { return images.load() >= expected; }, 10000)) {
            state.SkipWithError("image did not arrive");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(int64_t(state.iterations()) * image.size());
}
BENCHMARK(BM_LinkImagePush)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
