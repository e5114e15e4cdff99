// The device list of the real main window (offscreen, the program's style sheet, 1366 x 768) as 200 emulated sensors
// answer its discovery requests over the namespace's loopback, each reading of the PC's adapters also asking the
// system for its interfaces, as the program's own reading does.
// deviceListInTheWindowToTheLastRow: from the first row listed until the 200th is listed and its events have run,
// over the 100 ms goal (counter "vsGoal", the median of the runs).
// unchangedRepliesInTheWindow: with the 200 listed, the CPU of every thread of the program (all but the sensors')
// per discovery reply while the sensors answer each second as they did, over the 0.1 ms goal (counter "vsGoal", the
// median of the runs).
// Binds sensor ports and answers discovery, so it runs only inside a private network namespace (scripts/netns).
#include "app/appresources.h"
#include "app/kavrinpages.h"
#include "app/mainform.h"
#include "app/startup.h"
#include "comm/communimanager.h"
#include "core/utils_branding.h"
#include "discovery/formequipmentlist.h"
#include "support/emulator/discoveryresponder.h"
#include "support/fake_network.h"
#include "support/programsandbox.h"
#include "support/run_benchmarks.h"
#include "support/threadcpu.h"
#include "support/wait_until.h"
#include "widgets/modalexec.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QNetworkInterface>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

namespace {

using kavrin::bench::waitForEvents;
using Clock = std::chrono::steady_clock;

constexpr int SensorCount = 200;
constexpr double RowsGoalSeconds = 0.100;
constexpr double ReplyGoalSeconds = 0.0001;
constexpr int MeasuredMs = 3000; // each of the runs of unchangedRepliesInTheWindow

double seconds(const timespec &t)
{
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double processCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return seconds(now);
}

// The 200 sensors' discovery answers, from 127.0.0.11 on, in a thread of their own whose CPU is not the program's.
class ThreadedSensors
{
public:
    static constexpr const char *ThreadName = "emulatedSensors";

    ThreadedSensors()
    {
        m_thread.setObjectName(QString::fromLatin1(ThreadName));
        m_anchor.moveToThread(&m_thread);
        m_thread.start();
        run([this] {
            m_responder = std::make_unique<kavrin::emulator::DiscoveryResponder>();
            for (int n = 0; n < SensorCount; ++n) {
                kavrin::emulator::SensorIdentity identity;
                identity.name = QStringLiteral("Line-%1").arg(n);
                identity.serialNumber = QStringLiteral("SN%1").arg(n, 6, 10, QLatin1Char('0'));
                identity.exSerialNumber = QStringLiteral("EX-SN%1").arg(n, 6, 10, QLatin1Char('0'));
                identity.mac = QStringLiteral("00:1a:2b:3c:%1:%2")
                                   .arg(n / 256, 2, 16, QLatin1Char('0'))
                                   .arg(n % 256, 2, 16, QLatin1Char('0'));
                identity.model = QStringLiteral("MXC");
                m_responder->addSensor(identity, QHostAddress(quint32(0x7f00000b + n)));
            }
            m_started = m_responder->start();
        });
    }
    ~ThreadedSensors()
    {
        run([this] { m_responder.reset(); });
        m_thread.quit();
        m_thread.wait();
    }
    ThreadedSensors(const ThreadedSensors &) = delete;
    ThreadedSensors &operator=(const ThreadedSensors &) = delete;

    bool started() const { return m_started; }
    // Discovery requests of the current form taken so far: each is answered by every sensor.
    int answeredRequests()
    {
        int count = 0;
        run([&] {
            for (const QJsonObject &request : m_responder->requests()) {
                if (request.value("Content").toObject().value("Method").toString() == QLatin1String("RequestInfo"))
                    ++count;
            }
        });
        return count;
    }
    double cpuSeconds()
    {
        timespec now {};
        run([&] { clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now); });
        return seconds(now);
    }

private:
    void run(const std::function<void()> &work)
    {
        QMetaObject::invokeMethod(&m_anchor, work, Qt::BlockingQueuedConnection);
    }

    QThread m_thread;
    QObject m_anchor;
    std::unique_ptr<kavrin::emulator::DiscoveryResponder> m_responder; // sensors' thread only
    bool m_started = false;
};

// The PC at 127.0.0.2 on the namespace's loopback; each reading asks the system for its interfaces too.
void installPcAdapter()
{
    platform::setAdapterSourceForTesting([](QVector<platform::AdapterFacts> &out) {
        (void)QNetworkInterface::allInterfaces();
        out = { kavrin::test::fakeAdapter(QStringLiteral("kn0"), { { "127.0.0.2", 8 } }) };
        return true;
    });
}

// The main window as the program starts it, listing what the sensors answer.
class ProgramWindow
{
public:
    ProgramWindow()
    {
        ModalExec::setAnswerProviderForTesting([](const ModalRequest &) { return 1; });
        window = std::make_unique<MainForm>();
        startup::initUi(*qApp, *window);
        window->resize(1366, 768);
        table = window->deviceList()->findChild<QTableWidget *>(QStringLiteral("twDev"));
    }
    ~ProgramWindow()
    {
        window.reset();
        ModalExec::setAnswerProviderForTesting({});
    }

    std::unique_ptr<MainForm> window;
    QTableWidget *table = nullptr;
};

void deviceListInTheWindowToTheLastRow(benchmark::State &state)
{
    installPcAdapter();
    std::vector<double> times;
    for (auto _ : state) {
        ThreadedSensors sensors;
        if (!sensors.started()) {
            state.SkipWithError("the emulated sensors did not start");
            break;
        }
        ProgramWindow program;
        if (!program.table) {
            state.SkipWithError("no device table");
            break;
        }
        Clock::time_point first;
        Clock::time_point last;
        QObject::connect(program.table->model(), &QAbstractItemModel::rowsInserted, program.table, [&] {
            if (first == Clock::time_point())
                first = Clock::now();
            if (program.table->rowCount() == SensorCount)
                QTimer::singleShot(0, program.table, [&] { last = Clock::now(); });
        });
        if (!waitForEvents([&] { return last != Clock::time_point(); }, 20000)) {
            state.SkipWithError("not every sensor was listed");
            break;
        }
        times.push_back(std::chrono::duration<double>(last - first).count());
        state.SetIterationTime(times.back());
    }
    platform::setAdapterSourceForTesting({});
    std::sort(times.begin(), times.end());
    if (!times.empty())
        state.counters["vsGoal"] = times[times.size() / 2] / RowsGoalSeconds;
}
BENCHMARK(deviceListInTheWindowToTheLastRow)->Iterations(5)->Unit(benchmark::kMillisecond)->UseManualTime();

void unchangedRepliesInTheWindow(benchmark::State &state)
{
    installPcAdapter();
    ThreadedSensors sensors;
    if (!sensors.started()) {
        state.SkipWithError("the emulated sensors did not start");
        return;
    }
    ProgramWindow program;
    // Listed, and a few rounds more so that every row is as the replies leave it.
    if (!program.table || !waitForEvents([&] { return program.table->rowCount() == SensorCount; }, 20000)) {
        state.SkipWithError("not every sensor was listed");
        return;
    }
    const int listedAt = sensors.answeredRequests();
    waitForEvents([&] { return sensors.answeredRequests() >= listedAt + 2; }, 10000);
    std::vector<double> perReply;
    double repliesPerSecond = 0;
    QMap<QString, double> threadSeconds; // of every run
    int allReplies = 0;
    for (auto _ : state) {
        const int requestsBefore = sensors.answeredRequests();
        const QMap<QString, double> threadsBefore = kavrin::bench::threadCpuSeconds();
        const double before = processCpuSeconds() - sensors.cpuSeconds();
        QElapsedTimer clock;
        clock.start();
        waitForEvents([&] { return clock.elapsed() >= MeasuredMs; }, MeasuredMs + 1000);
        const double cpu = processCpuSeconds() - sensors.cpuSeconds() - before;
        const int replies = (sensors.answeredRequests() - requestsBefore) * SensorCount;
        if (replies <= 0 || program.table->rowCount() != SensorCount) {
            state.SkipWithError("the sensors stopped answering");
            break;
        }
        perReply.push_back(cpu / replies);
        state.SetIterationTime(perReply.back());
        const QMap<QString, double> used
            = kavrin::bench::threadCpuSince(threadsBefore, kavrin::bench::threadCpuSeconds());
        for (auto it = used.cbegin(); it != used.cend(); ++it)
            threadSeconds[it.key()] += it.value();
        allReplies += replies;
        repliesPerSecond += replies * 1000.0 / double(clock.elapsed());
    }
    platform::setAdapterSourceForTesting({});
    std::sort(perReply.begin(), perReply.end());
    if (!perReply.empty()) {
        state.counters["vsGoal"] = perReply[perReply.size() / 2] / ReplyGoalSeconds;
        state.counters["repliesPerSecond"] = repliesPerSecond / double(perReply.size());
    }
    // Where a reply's CPU goes, by thread (the GUI thread carries the program's name), in microseconds.
    threadSeconds.remove(QString::fromLatin1(ThreadedSensors::ThreadName));
    for (auto it = threadSeconds.cbegin(); allReplies > 0 && it != threadSeconds.cend(); ++it) {
        if (it.value() > 0)
            state.counters["us " + it.key().toStdString()] = it.value() * 1e6 / allReplies;
    }
}
BENCHMARK(unchangedRepliesInTheWindow)->Iterations(5)->Unit(benchmark::kMicrosecond)->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program reads and writes its folder's settings and the user's: temporary ones.
    QTemporaryDir sandbox;
    if (!kavrin::bench::useProgramSandbox(sandbox))
        return 2;

    QApplication app(argc, argv);
    initAppResources();
    Utils::instance().applyConfig(QJsonObject { { "Name", startup::builtInName() } });
    installKavrinPages();
    startup::setSplashMillisecondsForTesting(0);
    // The program's discovery round: a request each second. The first comes soon after the window.
    CommuniManager::Timing hubTiming;
    hubTiming.udpInitDelayMs = 20;
    CommuniManager::setTiming(hubTiming);
    return kavrin::bench::runBenchmarks(argc, argv);
}
