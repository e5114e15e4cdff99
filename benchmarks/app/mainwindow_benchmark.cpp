// The whole program against an emulated sensor: the real main window (offscreen, the program's style sheet, 1366 x
// 768) connected by a click on the device list's 连接, running the sensor's project while the sensor pushes 1.3 MP
// grey results with 2 or 20 tool entries 20 times a second.
// BM_MainWindowResults: GUI-thread CPU per pushed result against a baseline in the same run, a plain socket reader of
// the same stream whose thread makes each picture and hands it to a plain widget that draws it (counter
// "vsBaseline", goal 3). It also reports the CPU of the whole program per result (every thread but the sensor's) and
// the paints of the window and the home page per result.
// BM_MainWindowConnect: from the click on 连接 to a workspace that is connected and unmasked, less the CPU the
// sensor's thread spent answering meanwhile, over 300 ms (counter "vsGoal").
// BM_MainWindowIdleWorkspace: the resident memory an idle connected workspace adds to the window listing its sensor,
// over 40 MiB (counter "vsGoal").
// Binds sensor ports and answers discovery, so it runs only inside a private network namespace (scripts/netns).
#include "app/appresources.h"
#include "app/kavrinpages.h"
#include "app/mainform.h"
#include "app/startup.h"
#include "comm/communimanager.h"
#include "core/utils_branding.h"
#include "core/utils_image.h"
#include "discovery/equipmentbutton.h"
#include "discovery/formequipmentlist.h"
#include "model/drawroiparam.h"
#include "model/projectindex.h"
#include "model/roidata.h"
#include "support/emulator/emulatornetwork.h"
#include "support/emulator/sensorconfiguration.h"
#include "support/fake_network.h"
#include "support/plainpicture.h"
#include "support/processmemory.h"
#include "support/run_benchmarks.h"
#include "support/threadedsensor.h"
#include "support/wait_until.h"
#include "widgets/modalexec.h"
#include "workspace/equipment.h"
#include "workspacesensor.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>

namespace {

using kavrin::bench::PaintCounter;
using kavrin::bench::PlainPictureWidget;
using kavrin::bench::PlainReceiver;
using kavrin::bench::waitForEvents;
using kavrin::bench::waitUntil;
using kavrin::bench::WorkspaceSensor;

const QString PcIp = QStringLiteral("127.0.0.2");
const QString SensorIp = QStringLiteral("127.0.0.11");
const QSize Picture(1280, 1024);
constexpr int ResultIntervalMs = 50; // 20 results a second
constexpr double MeasuredSeconds = 5.0;
constexpr double ConnectGoalSeconds = 0.300;
constexpr double IdleWorkspaceGoalMiB = 40.0;

double cpuSeconds(clockid_t clock)
{
    timespec now {};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

kavrin::emulator::SensorIdentity sensorIdentity()
{
    kavrin::emulator::SensorIdentity identity;
    identity.name = QStringLiteral("Line-Sensor");
    identity.serialNumber = QStringLiteral("SN0001");
    identity.exSerialNumber = QStringLiteral("EX-SN0001");
    identity.mac = QStringLiteral("00:1a:2b:3c:4d:01");
    identity.model = QStringLiteral("MXC");
    return identity;
}

// The default project with its template's tools grown to `tools`: the two trained tools, then untrained copies of
// the counting tool.
QJsonObject configurationWithTools(const kavrin::emulator::SensorIdentity &identity, int tools)
{
    QJsonObject configuration = kavrin::emulator::defaultConfiguration(identity, Picture);
    kavrin::emulator::editFirstTemplateTools(configuration, [tools](QJsonArray &list) {
        const QJsonObject model = list.last().toObject();
        while (list.size() > tools)
            list.removeLast();
        for (int n = list.size(); n < tools; ++n) {
            QJsonObject tool = model;
            tool.remove("PatternPath");
            tool.remove("PatternMd5");
            tool.insert("Uuid", QStringLiteral("{00000000-0000-4000-8000-%1}").arg(n, 12, 10, QLatin1Char('0')));
            tool.insert("Name", QStringLiteral("计数%1").arg(n));
            list.append(tool);
        }
    });
    return configuration;
}

struct Figures
{
    double guiCpuPerResult = 0;
    double programCpuPerResult = 0; // every thread of the process but the sensor's
    double windowPaintsPerResult = 0;
    double homePaintsPerResult = 0;
    QString error;
};

// GUI-thread CPU per pushed result while the sensor runs, over MeasuredSeconds after a second's start.
Figures measureRun(WorkspaceSensor &sensor, const std::function<bool()> &running, PaintCounter *window = nullptr,
                   PaintCounter *home = nullptr)
{
    Figures figures;
    if (!waitForEvents([&] { return running(); }, 10000)) {
        figures.error = QStringLiteral("no result arrived");
        return figures;
    }
    QElapsedTimer settle;
    settle.start();
    waitForEvents([&] { return settle.elapsed() >= 1000; }, 2000);

    const int pushedBefore = sensor.pushed();
    const double guiBefore = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    const double processBefore = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - sensor.cpuSeconds();
    const int windowBefore = window ? window->paints : 0;
    const int homeBefore = home ? home->paints : 0;
    QElapsedTimer clock;
    clock.start();
    waitForEvents([&] { return clock.elapsed() >= qint64(MeasuredSeconds * 1000); },
                  int(MeasuredSeconds * 1000) + 1000);
    const double pushed = double(sensor.pushed() - pushedBefore);
    if (pushed <= 0) {
        figures.error = QStringLiteral("the sensor pushed nothing");
        return figures;
    }
    figures.guiCpuPerResult = (cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - guiBefore) / pushed;
    figures.programCpuPerResult = (cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - sensor.cpuSeconds() - processBefore) / pushed;
    if (window)
        figures.windowPaintsPerResult = double(window->paints - windowBefore) / pushed;
    if (home)
        figures.homePaintsPerResult = double(home->paints - homeBefore) / pushed;
    return figures;
}

// The baseline: the same stream read by a plain socket, each picture drawn into a plain widget.
Figures runBaseline(WorkspaceSensor &sensor)
{
    PlainPictureWidget widget;
    widget.resize(1366, 768);
    widget.show();
    PlainReceiver receiver([&widget](const char *data, qint64 len, quint32 jsonLen) {
        if (len - qint64(jsonLen) < qint64(Picture.width()) * Picture.height())
            return; // heartbeats and state reports
        const QByteArray tail(data + jsonLen, int(len - jsonLen));
        const QImage image = Utils::rawImageToQImage(tail, Picture.height(), Picture.width(), 1.0);
        QMetaObject::invokeMethod(&widget, [&widget, image] {
            widget.picture = image;
            ++widget.received;
            widget.update();
        });
    });
    receiver.start(SensorIp);
    Figures figures;
    if (!waitUntil([&] { return sensor.clientCount() == 1; }, 5000)) {
        figures.error = QStringLiteral("the baseline could not connect");
    } else {
        sensor.setRunning(WorkspaceSensor::MainRun, WorkspaceSensor::Cycle);
        figures = measureRun(sensor, [&] { return widget.received > 0; });
        sensor.setRunning(0, 0);
    }
    receiver.stop();
    return figures;
}

// The main window on the namespace's loopback: the PC at 127.0.0.2, the sensor at 127.0.0.11.
class ProgramWindow
{
public:
    ProgramWindow()
    {
        ModalExec::setAnswerProviderForTesting([this](const ModalRequest &request) {
            boxes.append(request.text.isEmpty() ? request.kind : request.text);
            return 1;
        });
        m_ping->answer({ SensorIp });
        window = std::make_unique<MainForm>();
        startup::initUi(*qApp, *window);
        window->resize(1366, 768);
    }
    ~ProgramWindow()
    {
        window.reset();
        ModalExec::setAnswerProviderForTesting({});
    }

    bool sensorListed()
    {
        FormEquipmentlist *list = window->deviceList();
        return waitUntil(
            [&] { return !list->equipmentList().isEmpty() && list->equipmentList().first().statusText() == "空闲"; },
            10000);
    }
    EquipmentButton *connectButton() const
    {
        auto *table = window->deviceList()->findChild<QTableWidget *>(QStringLiteral("twDev"));
        QWidget *cell = table ? table->cellWidget(0, FormEquipmentlist::ConnectColumn) : nullptr;
        return cell ? cell->findChild<EquipmentButton *>(QStringLiteral("connectBtn")) : nullptr;
    }
    bool usable() const
    {
        Equipment *workspace = window->workspaceAt(1);
        QWidget *mask = window->findChild<QWidget *>(QStringLiteral("maskBoard"));
        return workspace && workspace->isConnected() && !(mask && mask->isVisible());
    }
    QWidget *homePage() const
    {
        Equipment *workspace = window->workspaceAt(1);
        if (!workspace)
            return nullptr;
        for (QWidget *child : workspace->findChildren<QWidget *>()) {
            if (qstrcmp(child->metaObject()->className(), "MainPage") == 0)
                return child;
        }
        return nullptr;
    }

    std::unique_ptr<MainForm> window;
    QStringList boxes;

private:
    kavrin::test::ScopedAdapters m_adapters { QVector<platform::AdapterFacts> {
        kavrin::test::fakeAdapter(QStringLiteral("kn0"), { { "127.0.0.2", 8 } }) } };
    kavrin::test::ScopedFakePing m_ping;
};

void BM_MainWindowResults(benchmark::State &state)
{
    const int tools = int(state.range(0));
    const kavrin::emulator::SensorIdentity identity = sensorIdentity();
    for (auto _ : state) {
        WorkspaceSensor sensor(identity, QHostAddress(SensorIp), Picture, configurationWithTools(identity, tools),
                               ResultIntervalMs);
        if (!sensor.started()) {
            state.SkipWithError("the emulated sensor did not start");
            return;
        }
        const Figures base = runBaseline(sensor);
        if (!base.error.isEmpty()) {
            state.SkipWithError(base.error.toUtf8().constData());
            return;
        }
        ProgramWindow program;
        if (!program.sensorListed() || !program.connectButton()) {
            state.SkipWithError("the sensor was not listed");
            return;
        }
        program.connectButton()->click();
        if (!waitUntil([&] { return program.usable(); }, 60000)) {
            state.SkipWithError("the workspace did not become usable");
            return;
        }
        PaintCounter windowPaints;
        program.window->installEventFilter(&windowPaints);
        PaintCounter homePaints;
        if (QWidget *home = program.homePage())
            home->installEventFilter(&homePaints);
        auto *run = program.window->workspaceAt(1)->findChild<QPushButton *>(QStringLiteral("pushButton_run_or_stop"));
        if (!run) {
            state.SkipWithError("the home page has no run button");
            return;
        }
        const int pushedBefore = sensor.pushed();
        run->click();
        const Figures ours = measureRun(
            sensor, [&] { return sensor.pushed() > pushedBefore + 2; }, &windowPaints, &homePaints);
        if (!ours.error.isEmpty()) {
            state.SkipWithError((ours.error + " " + program.boxes.join('|')).toUtf8().constData());
            return;
        }
        state.SetIterationTime(MeasuredSeconds);
        state.counters["guiCpuMsPerResult"] = ours.guiCpuPerResult * 1e3;
        state.counters["baselineGuiCpuMsPerResult"] = base.guiCpuPerResult * 1e3;
        state.counters["programCpuMsPerResult"] = ours.programCpuPerResult * 1e3;
        state.counters["baselineProgramCpuMsPerResult"] = base.programCpuPerResult * 1e3;
        state.counters["windowPaintsPerResult"] = ours.windowPaintsPerResult;
        state.counters["homePaintsPerResult"] = ours.homePaintsPerResult;
        state.counters["vsBaseline"] = ours.guiCpuPerResult / base.guiCpuPerResult;
        state.counters["windowWidth"] = program.window->width();
        state.counters["windowHeight"] = program.window->height();
    }
}
BENCHMARK(BM_MainWindowResults)
    ->Arg(2)
    ->Arg(20)
    ->ArgName("tools")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Resident bytes once what the program does meanwhile has settled (a second of events).
qint64 settledResidentBytes()
{
    QElapsedTimer settle;
    settle.start();
    waitForEvents([&] { return settle.elapsed() >= 1000; }, 2000);
    return kavrin::test::statusBytes("VmRSS:");
}

struct ConnectRun
{
    double seconds = 0; // from the click on 连接 to a usable workspace
    double sensorAnswering = 0; // CPU of the sensor's thread meanwhile
    qint64 listedBytes = 0; // resident, the window listing the sensor (settled; with settle only)
    qint64 idleBytes = 0; // resident a second after the workspace became usable (with settle only)
    QString error;
};

// A click on 连接 in a window listing one sensor that holds the default project's two tools. settle: the resident
// sizes are taken once the window, then the idle workspace, have settled.
ConnectRun connectOnce(bool settle)
{
    ConnectRun run;
    const kavrin::emulator::SensorIdentity identity = sensorIdentity();
    WorkspaceSensor sensor(identity, QHostAddress(SensorIp), Picture, configurationWithTools(identity, 2),
                           ResultIntervalMs);
    if (!sensor.started()) {
        run.error = QStringLiteral("the emulated sensor did not start");
        return run;
    }
    ProgramWindow program;
    if (!program.sensorListed() || !program.connectButton()) {
        run.error = QStringLiteral("the sensor was not listed");
        return run;
    }
    if (settle)
        run.listedBytes = settledResidentBytes();
    const double sensorBefore = sensor.cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    program.connectButton()->click();
    if (!waitUntil([&] { return program.usable(); }, 60000)) {
        run.error = QStringLiteral("the workspace did not become usable");
        return run;
    }
    run.seconds = double(clock.nsecsElapsed()) / 1e9;
    run.sensorAnswering = sensor.cpuSeconds() - sensorBefore;
    if (settle)
        run.idleBytes = settledResidentBytes();
    return run;
}

void BM_MainWindowConnect(benchmark::State &state)
{
    for (auto _ : state) {
        const ConnectRun run = connectOnce(false);
        if (!run.error.isEmpty()) {
            state.SkipWithError(run.error.toUtf8().constData());
            return;
        }
        state.SetIterationTime(run.seconds);
        state.counters["sensorAnswersMs"] = run.sensorAnswering * 1e3;
        state.counters["beyondAnswersMs"] = (run.seconds - run.sensorAnswering) * 1e3;
        state.counters["vsGoal"] = (run.seconds - run.sensorAnswering) / ConnectGoalSeconds;
    }
}
BENCHMARK(BM_MainWindowConnect)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_MainWindowIdleWorkspace(benchmark::State &state)
{
    for (auto _ : state) {
        const ConnectRun run = connectOnce(true);
        if (!run.error.isEmpty()) {
            state.SkipWithError(run.error.toUtf8().constData());
            return;
        }
        const double workspaceMiB = double(run.idleBytes - run.listedBytes) / 1048576.0;
        state.SetIterationTime(1.0);
        state.counters["listedMiB"] = double(run.listedBytes) / 1048576.0;
        state.counters["workspaceMiB"] = workspaceMiB;
        state.counters["vsGoal"] = workspaceMiB / IdleWorkspaceGoalMiB;
    }
}
BENCHMARK(BM_MainWindowIdleWorkspace)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (!kavrin::emulator::inPrivateNetwork()) {
        std::fprintf(stderr, "%s binds sensor ports: run it with scripts/netns\n", argc > 0 ? argv[0] : "benchmark");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program reads and writes its folder's settings and the user's: temporary ones.
    QTemporaryDir sandbox;
    if (!sandbox.isValid())
        return 2;
    for (const char *folder : { "home", "program", "runtime" })
        QDir().mkpath(sandbox.filePath(QLatin1String(folder)));
    qputenv("HOME", sandbox.filePath(QStringLiteral("home")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", sandbox.filePath(QStringLiteral("home/.config")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", sandbox.filePath(QStringLiteral("runtime")).toLocal8Bit());
    qputenv("KAVRIN_PROGRAM_DIR", sandbox.filePath(QStringLiteral("program")).toLocal8Bit());
    QFile::setPermissions(sandbox.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    registerProjectMetaTypes();
    XStruct::registerRoiDataMetaTypes();
    XStruct::registerDrawRoiParamMetaType();
    QApplication app(argc, argv);
    initAppResources();
    Utils::instance().applyConfig(QJsonObject { { "Name", startup::builtInName() } });
    installKavrinPages();
    // The offscreen screen is 800 x 600, which the program would take for a small screen: the window is measured at
    // 1366 x 768, the smallest desktop it is laid out for.
    startup::setSplashMillisecondsForTesting(0);
    // The sensor is listed within a second; the measures begin after that.
    CommuniManager::Timing hubTiming;
    hubTiming.udpInitDelayMs = 20;
    hubTiming.searchIntervalMs = 200;
    CommuniManager::setTiming(hubTiming);
    return kavrin::bench::runBenchmarks(argc, argv);
}
