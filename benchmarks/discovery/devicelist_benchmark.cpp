// The discovered-device list: 200 sensors' discovery replies arriving in one burst, until all 200 rows
// are listed and laid out (counter "vsGoal": the median time over the 100 ms goal); and one round of the same
// replies again, 10 of the sensors connected, once they are listed (counter "vsGoal": the time per reply over
// the 0.1 ms goal).
#include "discovery/formequipmentlist.h"
#include "platform/net/adapters.h"
#include "support/discoveryreplies.h"
#include "support/run_benchmarks.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QJsonObject>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using kavrin::bench::discoveryReply;
using kavrin::bench::installPcAdapter;

constexpr int sensorCount = 200;
constexpr double goalSeconds = 0.100;

void deviceListOfTwoHundredSensors(benchmark::State &state)
{
    installPcAdapter();
    std::vector<QJsonObject> replies;
    for (int n = 0; n < sensorCount; ++n)
        replies.push_back(discoveryReply(n));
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

constexpr double unchangedGoalSeconds = 0.0001;

void unchangedRepliesOfTwoHundredSensors(benchmark::State &state)
{
    installPcAdapter(true);
    std::vector<QJsonObject> replies;
    for (int n = 0; n < sensorCount; ++n)
        replies.push_back(discoveryReply(n));
    FormEquipmentlist list;
    list.ageingTimer()->stop();
    list.resize(1600, 700);
    list.show();
    for (int round = 0; round < 2; ++round) {
        for (const QJsonObject &r : replies)
            list.slotRcvDataFromUdp(r);
    }
    for (int n = 0; n < sensorCount; n += sensorCount / 10)
        list.slotRcvConnectedItem(list.equipmentList().at(n));
    QApplication::processEvents();
    std::vector<double> seconds;
    for (auto _ : state) {
        // One discovery round: the second's ageing tick, then every sensor's reply, as it was.
        const auto start = std::chrono::steady_clock::now();
        list.ageDevices();
        for (const QJsonObject &r : replies)
            list.slotRcvDataFromUdp(r);
        QApplication::processEvents();
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.SetIterationTime(seconds.back());
    }
    platform::setAdapterSourceForTesting({});
    std::sort(seconds.begin(), seconds.end());
    if (!seconds.empty())
        state.counters["vsGoal"] = seconds[seconds.size() / 2] / sensorCount / unchangedGoalSeconds;
}
BENCHMARK(unchangedRepliesOfTwoHundredSensors)->Iterations(20)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return kavrin::bench::runBenchmarks(argc, argv);
}
