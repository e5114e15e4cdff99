// The discovered-device list: 200 sensors' discovery replies arriving in one burst, until all 200 rows
// are listed and laid out. Counter "vsGoal": the median time over the 100 ms goal.
#include "discovery/formequipmentlist.h"
#include "platform/net/adapters.h"
#include "support/run_benchmarks.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHostAddress>
#include <QJsonObject>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

constexpr int sensorCount = 200;
constexpr double goalSeconds = 0.100;

void installPcAdapter()
{
    platform::setAdapterSourceForTesting([](QVector<platform::AdapterFacts> &out) {
        platform::AdapterFacts eth;
        eth.name = QStringLiteral("eth0");
        eth.up = true;
        eth.ipv4 = { { QHostAddress(QStringLiteral("10.1.0.1")).toIPv4Address(), 16 } };
        out = { eth };
        return true;
    });
}

// A reply as a sensor at 10.1.x.y sends it to the PC's discovery request.
QJsonObject reply(int n)
{
    const QString ip = QStringLiteral("10.1.%1.%2").arg(n / 250).arg(n % 250 + 2);
    const QJsonObject content { { "Method", "BroadcastInfo" },
                                { "Ip", ip },
                                { "Mac",
                                  QStringLiteral("00:11:22:33:%1:%2")
                                      .arg(n / 256, 2, 16, QLatin1Char('0'))
                                      .arg(n % 256, 2, 16, QLatin1Char('0')) },
                                { "SerialNumber", QStringLiteral("SN%1").arg(n, 6, 10, QLatin1Char('0')) },
                                { "Id", QStringLiteral("Sensor-%1").arg(n) },
                                { "Firmware", "V1.0.%1" },
                                { "realType", "KV-100" },
                                { "NetMask", "255.255.0.0" },
                                { "ModelDetail", "KV-ABC-DEF" },
                                { "Status", 0 } };
    return QJsonObject { { "Order", "DeviceSearch" }, { "Content", content }, { "Ip_req", "10.1.0.1" } };
}

void deviceListOfTwoHundredSensors(benchmark::State &state)
{
    installPcAdapter();
    std::vector<QJsonObject> replies;
    for (int n = 0; n < sensorCount; ++n)
        replies.push_back(reply(n));
    std::vector<double> seconds;
    for (auto _ : state) {
        FormEquipmentlist list;
        list.ageingTimer()->stop();
        list.resize(1600, 700);
        list.show();
        QApplication::processEvents();
        auto *table = list.findChild<QTableWidget *>(QStringLiteral("twDev"));
        const auto start = std::chrono::steady_clock::now();
        for (const QJsonObject &r : replies)
            list.slotRcvDataFromUdp(r);
        // Whatever the list left for later (layout, painting) runs now.
        QApplication::processEvents();
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.SetIterationTime(seconds.back());
        if (!table || table->rowCount() != sensorCount) {
            state.SkipWithError("not every sensor was listed");
            break;
        }
    }
    platform::setAdapterSourceForTesting({});
    std::sort(seconds.begin(), seconds.end());
    if (!seconds.empty())
        state.counters["vsGoal"] = seconds[seconds.size() / 2] / goalSeconds;
}
BENCHMARK(deviceListOfTwoHundredSensors)->Iterations(5)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return kavrin::bench::runBenchmarks(argc, argv);
}
