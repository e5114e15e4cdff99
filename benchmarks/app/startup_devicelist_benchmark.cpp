// The device list at start-up: the program's start-up steps (font, branding, style sheet and the 2 s
// splash) run while 200 sensors' discovery replies arrive 200 ms after they begin; measured from the
// first reply's arrival until all 200 rows are listed. Counter "vsGoal": that time over the 100 ms goal.
#include "app/appresources.h"
#include "app/startup.h"
#include "core/utils_branding.h"
#include "discovery/formequipmentlist.h"
#include "platform/net/adapters.h"
#include "support/discoveryreplies.h"
#include "support/run_benchmarks.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QJsonObject>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using kavrin::bench::discoveryReply;
using kavrin::bench::installPcAdapter;

using Clock = std::chrono::steady_clock;

constexpr int SensorCount = 200;
constexpr double GoalSeconds = 0.100;

void deviceListFromFirstReplyAtStartUp(benchmark::State &state)
{
    installPcAdapter();
    Utils::instance().applyConfig(QJsonObject { { "Name", startup::builtInName() } });
    for (auto _ : state) {
        QWidget window;
        auto *list = new FormEquipmentlist(&window);
        list->ageingTimer()->stop();
        auto *column = new QVBoxLayout(&window);
        column->addWidget(list);
        auto *table = list->findChild<QTableWidget *>(QStringLiteral("twDev"));

        // The replies reach the GUI thread as the discovery socket's do: queued, from outside it.
        std::atomic<bool> arrived { false };
        Clock::time_point firstReply;
        Clock::time_point listed;
        std::thread network([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            firstReply = Clock::now();
            arrived = true;
            for (int n = 0; n < SensorCount; ++n) {
                QMetaObject::invokeMethod(
                    list, [list, r = discoveryReply(n)] { list->slotRcvDataFromUdp(r); }, Qt::QueuedConnection);
            }
            QMetaObject::invokeMethod(
                list, [&listed] { listed = Clock::now(); }, Qt::QueuedConnection);
        });
        startup::initUi(*qApp, window);
        network.join();
        while (listed == Clock::time_point())
            QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        const double seconds = std::chrono::duration<double>(listed - firstReply).count();
        state.SetIterationTime(seconds);
        state.counters["vsGoal"] = seconds / GoalSeconds;
        state.counters["splashMs"] = startup::splashMilliseconds();
        if (!table || table->rowCount() != SensorCount) {
            state.SkipWithError("not every sensor was listed");
            break;
        }
    }
    platform::setAdapterSourceForTesting({});
}
BENCHMARK(deviceListFromFirstReplyAtStartUp)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The start-up steps read and write the program folder's settings: a temporary one.
    QTemporaryDir programFolder;
    qputenv("KAVRIN_PROGRAM_DIR", programFolder.path().toLocal8Bit());
    QApplication app(argc, argv);
    initAppResources();
    return kavrin::bench::runBenchmarks(argc, argv);
}
