// The whole program against an emulated sensor as users run it: the real main window on Qt's xcb platform, on an X
// server of its own (Xvfb) at the screen sizes of two desktops, laid out by the program for that screen, with the
// program's style sheet, connected by a click on the device list's 连接, running the sensor's project while the
// sensor pushes 1.3 MP grey results 20 times a second that vary as a real sensor's do (timings, scores, counts, areas,
// positions and verdicts), with 2 tools or with 20 whose regions mix rectangles, turned rectangles, circles, rings and
// polygons. Each measure runs in a process of its own (forked before any Qt object exists), so that its X server, its
// threads and its CPU are its own.
// BM_MainWindowResults: CPU per pushed result in every thread of the process but the sensor's, and in the GUI
// thread, against a baseline in the same process on the same X server, measured right after the program in the same
// minute: a plain socket reader of the same stream whose thread wraps each picture, converts it to 32 bits once and
// hands it to a plain child widget as large as the program's picture view, which draws it scaled to fit (counter
// "vsBaseline": the whole process's CPU over the baseline's, goal 1.3 with 2 tools and 1.5 with 20; "vsGoal": the
// whole process's CPU over 8 ms). It also reports the paints of the window and of the home page per result and the
// layout passes asked of any widget of the window per result (goal: neither, at most 0.05 a result).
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
#include "support/programsandbox.h"
#include "support/run_benchmarks.h"
#include "support/threadcpu.h"
#include "support/threadedsensor.h"
#include "support/wait_until.h"
#include "support/xvfbserver.h"
#include "widgets/modalexec.h"
#include "widgets/toast.h"
#include "workspace/equipment.h"
#include "workspacesensor.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QJsonArray>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <string>
#include <type_traits>

namespace {

using kavrin::bench::FittedPictureWidget;
using kavrin::bench::LayoutRequestCounter;
using kavrin::bench::PaintCounter;
using kavrin::bench::PlainReceiver;
using kavrin::bench::waitForEvents;
using kavrin::bench::waitUntil;
using kavrin::bench::WorkspaceSensor;
using kavrin::bench::XvfbServer;

const QString PcIp = QStringLiteral("127.0.0.2");
const QString SensorIp = QStringLiteral("127.0.0.11");
const QSize Picture(1280, 1024);
constexpr int ResultIntervalMs = 50; // 20 results a second
constexpr double MeasuredSeconds = 5.0;
constexpr double ConnectGoalSeconds = 0.300;
constexpr double IdleWorkspaceGoalMiB = 40.0;
constexpr double ResultCpuGoalMs = 8.0;
const QSize Screens[] = { QSize(1366, 768), QSize(1920, 1080) };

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

// The default project of two trained tools, or one of more tools whose regions mix the shapes a sensor runs.
QJsonObject configurationWithTools(const kavrin::emulator::SensorIdentity &identity, int tools)
{
    return tools == 2 ? kavrin::emulator::defaultConfiguration(identity, Picture)
                      : kavrin::emulator::mixedShapesConfiguration(identity, tools, Picture);
}

// What a measure's process hands back: plain bytes through a pipe.
struct Failure
{
    char text[240] = {};
    void set(const QString &error) { std::snprintf(text, sizeof text, "%s", error.toUtf8().constData()); }
    bool failed() const { return text[0] != 0; }
};

// CPU per result of one group of the process's threads, by the name they share.
struct ThreadShare
{
    char name[16] = {};
    double msPerResult = 0;
};

struct Figures
{
    ThreadShare threads[8]; // the groups that spent most, the most first
    double guiCpuPerResult = 0;
    double programCpuPerResult = 0; // every thread of the process but the sensor's
    double windowPaintsPerResult = 0;
    double homePaintsPerResult = 0;
    double layoutRequestsPerResult = 0;
    Failure error;
};

// GUI-thread CPU per pushed result while the sensor runs, over MeasuredSeconds after a second's start.
Figures measureRun(WorkspaceSensor &sensor, const std::function<bool()> &running, PaintCounter *window = nullptr,
                   PaintCounter *home = nullptr, LayoutRequestCounter *layouts = nullptr)
{
    Figures figures;
    if (!waitForEvents([&] { return running(); }, 10000)) {
        figures.error.set(QStringLiteral("no result arrived"));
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
    const int layoutsBefore = layouts ? layouts->requests : 0;
    const QMap<QString, double> threadsBefore = kavrin::bench::threadCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    waitForEvents([&] { return clock.elapsed() >= qint64(MeasuredSeconds * 1000); },
                  int(MeasuredSeconds * 1000) + 1000);
    const double pushed = double(sensor.pushed() - pushedBefore);
    if (pushed <= 0) {
        figures.error.set(QStringLiteral("the sensor pushed nothing"));
        return figures;
    }
    figures.guiCpuPerResult = (cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - guiBefore) / pushed;
    figures.programCpuPerResult = (cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - sensor.cpuSeconds() - processBefore) / pushed;
    if (window)
        figures.windowPaintsPerResult = double(window->paints - windowBefore) / pushed;
    if (home)
        figures.homePaintsPerResult = double(home->paints - homeBefore) / pushed;
    if (layouts)
        figures.layoutRequestsPerResult = double(layouts->requests - layoutsBefore) / pushed;
    const QMap<QString, double> used = kavrin::bench::threadCpuSince(threadsBefore, kavrin::bench::threadCpuSeconds());
    QList<QPair<double, QString>> shares;
    for (auto it = used.cbegin(); it != used.cend(); ++it)
        shares.append({ it.value(), it.key() });
    std::sort(shares.begin(), shares.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (int i = 0; i < std::min<int>(shares.size(), int(std::size(figures.threads))); ++i) {
        std::snprintf(figures.threads[i].name, sizeof figures.threads[i].name, "%s",
                      shares.at(i).second.toUtf8().constData());
        figures.threads[i].msPerResult = shares.at(i).first * 1e3 / pushed;
    }
    return figures;
}

// The baseline: the same stream read by a plain socket, each picture wrapped as it arrives, converted to 32 bits once
// and drawn scaled to fit into a plain child widget of the program's picture view's size and place, in a window of
// the program's window's size.
Figures runBaseline(WorkspaceSensor &sensor, QSize windowSize, QRect viewArea)
{
    QWidget window;
    window.resize(windowSize);
    FittedPictureWidget widget(&window);
    widget.setGeometry(viewArea);
    window.show();
    PlainReceiver receiver([&widget](const char *data, qint64 len, quint32 jsonLen) {
        if (len - qint64(jsonLen) < qint64(Picture.width()) * Picture.height())
            return; // heartbeats and state reports
        const QImage image = QImage(reinterpret_cast<const uchar *>(data + jsonLen), Picture.width(), Picture.height(),
                                    Picture.width(), QImage::Format_Grayscale8)
                                 .convertToFormat(QImage::Format_RGB32);
        QMetaObject::invokeMethod(&widget, [&widget, image] {
            widget.picture = image;
            ++widget.received;
            widget.update();
        });
    });
    receiver.start(SensorIp);
    Figures figures;
    if (!waitUntil([&] { return sensor.clientCount() == 1; }, 5000)) {
        figures.error.set(QStringLiteral("the baseline could not connect"));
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
        // Shown at the size the program takes on this screen.
        window = std::make_unique<MainForm>();
        startup::initUi(*qApp, *window);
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
    // Where the workspace shows its picture, in the window: the picture view's viewport.
    QRect pictureArea() const
    {
        Equipment *workspace = window->workspaceAt(1);
        for (QGraphicsView *view : workspace ? workspace->findChildren<QGraphicsView *>() : QList<QGraphicsView *>()) {
            if (view->inherits("RoiGraphicsView") && view->isVisible())
                return QRect(view->viewport()->mapTo(window.get(), QPoint(0, 0)), view->viewport()->size());
        }
        return QRect();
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

struct ResultsRun
{
    Figures ours;
    Figures base;
    int windowWidth = 0;
    int windowHeight = 0;
    int viewWidth = 0;
    int viewHeight = 0;
};

// The program running the sensor's project: its figures, and its window's size and picture area.
void measureProgram(WorkspaceSensor &sensor, ResultsRun &run, QRect &pictureArea)
{
    ProgramWindow program;
    if (!program.sensorListed() || !program.connectButton()) {
        run.ours.error.set(QStringLiteral("the sensor was not listed"));
        return;
    }
    program.connectButton()->click();
    if (!waitUntil([&] { return program.usable(); }, 60000)) {
        run.ours.error.set(QStringLiteral("the workspace did not become usable"));
        return;
    }
    // The connect's toast hides itself a few seconds later, which rightly repaints the window below it.
    waitUntil(
        [&] {
            const QList<Toast *> toasts = program.window->findChildren<Toast *>();
            return std::none_of(toasts.cbegin(), toasts.cend(), [](const Toast *toast) { return toast->isVisible(); });
        },
        10000);
    PaintCounter windowPaints;
    program.window->installEventFilter(&windowPaints);
    PaintCounter homePaints;
    if (QWidget *home = program.homePage())
        home->installEventFilter(&homePaints);
    LayoutRequestCounter layouts(program.window.get());
    auto *runButton
        = program.window->workspaceAt(1)->findChild<QPushButton *>(QStringLiteral("pushButton_run_or_stop"));
    if (!runButton) {
        run.ours.error.set(QStringLiteral("the home page has no run button"));
        return;
    }
    const int pushedBefore = sensor.pushed();
    runButton->click();
    run.ours = measureRun(
        sensor, [&] { return sensor.pushed() > pushedBefore + 2; }, &windowPaints, &homePaints, &layouts);
    if (run.ours.error.failed())
        run.ours.error.set(QString::fromUtf8(run.ours.error.text) + " " + program.boxes.join('|'));
    sensor.setRunning(0, 0);
    run.windowWidth = program.window->width();
    run.windowHeight = program.window->height();
    pictureArea = program.pictureArea();
    run.viewWidth = pictureArea.width();
    run.viewHeight = pictureArea.height();
}

// One measure of shown results, in the process of one screen: the program, then, once it has gone, the baseline.
ResultsRun measureResults(int tools)
{
    ResultsRun run;
    const kavrin::emulator::SensorIdentity identity = sensorIdentity();
    WorkspaceSensor sensor(identity, QHostAddress(SensorIp), Picture, configurationWithTools(identity, tools),
                           ResultIntervalMs);
    if (!sensor.started()) {
        run.ours.error.set(QStringLiteral("the emulated sensor did not start"));
        return run;
    }
    QRect pictureArea;
    measureProgram(sensor, run, pictureArea);
    if (run.ours.error.failed())
        return run;
    if (pictureArea.isEmpty()) {
        run.ours.error.set(QStringLiteral("the workspace showed no picture"));
        return run;
    }
    if (!waitUntil([&] { return sensor.clientCount() == 0; }, 10000)) {
        run.ours.error.set(QStringLiteral("the program's link stayed open after its window closed"));
        return run;
    }
    run.base = runBaseline(sensor, QSize(run.windowWidth, run.windowHeight), pictureArea);
    if (run.base.error.failed())
        run.ours.error = run.base.error;
    return run;
}

const char *g_argv0 = "app_mainwindow_benchmark";

// The program's process as a measure runs it: its settings in fresh folders, its application on the X server given.
class MeasureProcess
{
public:
    explicit MeasureProcess(const std::string &display)
    {
        if (!kavrin::bench::useProgramSandbox(m_sandbox))
            return;
        qputenv("DISPLAY", QByteArray::fromStdString(display));
        qputenv("QT_QPA_PLATFORM", "xcb");
        // Qt's XInput query as the pointer enters a new window can wait for ever on an Xvfb.
        qputenv("QT_XCB_NO_XI2", "1");

        registerProjectMetaTypes();
        XStruct::registerRoiDataMetaTypes();
        XStruct::registerDrawRoiParamMetaType();
        m_application = std::make_unique<QApplication>(m_argc, m_argv);
        initAppResources();
        Utils::instance().applyConfig(QJsonObject { { "Name", startup::builtInName() } });
        installKavrinPages();
        startup::setSplashMillisecondsForTesting(0);
        // The discovery port opens at once; the search keeps the program's own pace, once a second, which the
        // sensor answers and the measures count in.
        CommuniManager::Timing hubTiming;
        hubTiming.udpInitDelayMs = 20;
        CommuniManager::setTiming(hubTiming);
    }

    bool ready() const { return m_application != nullptr; }

private:
    QTemporaryDir m_sandbox;
    int m_argc = 1;
    char *m_argv[2] = { const_cast<char *>(g_argv0), nullptr };
    std::unique_ptr<QApplication> m_application;
};

// How a measure's process ends without a result.
enum ChildExit { NoResult = 1, NoXvfb = 3, NoDisplay = 4 };

// Runs work in a child process on an X server of its own of that screen size, with the program's settings in
// fresh folders, and hands its result back; false with a reason when the child gave none.
template<typename Result>
bool onScreenOfItsOwn(QSize screen, Result (*work)(int), int argument, Result &result, std::string &reason)
{
    static_assert(std::is_trivially_copyable_v<Result>, "the result crosses a pipe");
    int pipeFds[2];
    // Kept from the programs a measure starts (its X server among them), so that the result's end closes with it.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        reason = "no pipe";
        return false;
    }
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeFds[0]);
        // An X server that goes away fails the measure with a message; its socket gives no signal that ends it.
        signal(SIGPIPE, SIG_IGN);
        int code = NoResult;
        {
            XvfbServer server(screen);
            std::unique_ptr<MeasureProcess> process;
            // Qt ends a process whose display it cannot open: the display is tried first, and its absence told.
            if (server.display().empty())
                code = NoXvfb;
            else if (!XvfbServer::reachable(server.display()))
                code = NoDisplay;
            else
                process = std::make_unique<MeasureProcess>(server.display());
            if (process && process->ready()) {
                const Result measured = work(argument);
                code = write(pipeFds[1], &measured, sizeof measured) == ssize_t(sizeof measured) ? 0 : NoResult;
            }
        }
        _exit(code);
    }
    close(pipeFds[1]);
    ssize_t got = 0;
    auto *bytes = reinterpret_cast<char *>(&result);
    while (pid > 0 && got < ssize_t(sizeof result)) {
        const ssize_t part = read(pipeFds[0], bytes + got, sizeof result - size_t(got));
        if (part <= 0)
            break;
        got += part;
    }
    close(pipeFds[0]);
    int status = 0;
    if (pid > 0)
        waitpid(pid, &status, 0);
    if (got != ssize_t(sizeof result)) {
        if (pid < 0)
            reason = "no process";
        else if (WIFSIGNALED(status))
            reason = std::string("the measure's process ended by signal ") + std::to_string(WTERMSIG(status)) + " ("
                + strsignal(WTERMSIG(status)) + ")";
        else if (WIFEXITED(status) && WEXITSTATUS(status) == NoXvfb)
            reason = "Xvfb did not start or took no client at its display (scripts/setup installs it)";
        else if (WIFEXITED(status) && WEXITSTATUS(status) == NoDisplay)
            reason = "could not connect to the display of the measure's own Xvfb";
        else
            reason = "the measure's process ended without a result";
        return false;
    }
    return true;
}

void BM_MainWindowResults(benchmark::State &state)
{
    const int tools = int(state.range(0));
    const QSize screen = Screens[state.range(1)];
    for (auto _ : state) {
        ResultsRun run;
        std::string reason;
        if (!onScreenOfItsOwn<ResultsRun>(screen, measureResults, tools, run, reason)) {
            state.SkipWithError(reason.c_str());
            return;
        }
        if (run.ours.error.failed()) {
            state.SkipWithError(run.ours.error.text);
            return;
        }
        const Figures &ours = run.ours;
        const Figures &base = run.base;
        state.SetIterationTime(MeasuredSeconds);
        state.counters["guiCpuMsPerResult"] = ours.guiCpuPerResult * 1e3;
        state.counters["baselineGuiCpuMsPerResult"] = base.guiCpuPerResult * 1e3;
        state.counters["programCpuMsPerResult"] = ours.programCpuPerResult * 1e3;
        state.counters["baselineProgramCpuMsPerResult"] = base.programCpuPerResult * 1e3;
        state.counters["windowPaintsPerResult"] = ours.windowPaintsPerResult;
        state.counters["layoutRequestsPerResult"] = ours.layoutRequestsPerResult;
        state.counters["viewWidth"] = run.viewWidth;
        state.counters["viewHeight"] = run.viewHeight;
        state.counters["ratioGoal"] = tools == 2 ? 1.3 : 1.5;
        // By thread (the sensor's thread among them, left out of the program's figures above).
        for (const ThreadShare &share : ours.threads) {
            if (share.name[0])
                state.counters[std::string("ms ") + share.name] = share.msPerResult;
        }
        state.counters["homePaintsPerResult"] = ours.homePaintsPerResult;
        state.counters["vsBaseline"] = ours.programCpuPerResult / base.programCpuPerResult;
        state.counters["guiVsBaseline"] = ours.guiCpuPerResult / base.guiCpuPerResult;
        state.counters["vsGoal"] = ours.programCpuPerResult * 1e3 / ResultCpuGoalMs;
        state.counters["windowWidth"] = run.windowWidth;
        state.counters["windowHeight"] = run.windowHeight;
        state.counters["screenWidth"] = screen.width();
    }
}
BENCHMARK(BM_MainWindowResults)
    ->ArgsProduct({ { 2, 20 }, { 0, 1 } })
    ->ArgNames({ "tools", "screen" })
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
    Failure error;
};

// A click on 连接 in a window listing one sensor that holds the default project's two tools. settle: the resident
// sizes are taken once the window, then the idle workspace, have settled.
ConnectRun connectOnce(int settle)
{
    ConnectRun run;
    const kavrin::emulator::SensorIdentity identity = sensorIdentity();
    WorkspaceSensor sensor(identity, QHostAddress(SensorIp), Picture, configurationWithTools(identity, 2),
                           ResultIntervalMs);
    if (!sensor.started()) {
        run.error.set(QStringLiteral("the emulated sensor did not start"));
        return run;
    }
    ProgramWindow program;
    if (!program.sensorListed() || !program.connectButton()) {
        run.error.set(QStringLiteral("the sensor was not listed"));
        return run;
    }
    if (settle)
        run.listedBytes = settledResidentBytes();
    const double sensorBefore = sensor.cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    program.connectButton()->click();
    if (!waitUntil([&] { return program.usable(); }, 60000)) {
        run.error.set(QStringLiteral("the workspace did not become usable"));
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
        ConnectRun run;
        std::string reason;
        if (!onScreenOfItsOwn<ConnectRun>(Screens[1], connectOnce, 0, run, reason)) {
            state.SkipWithError(reason.c_str());
            return;
        }
        if (run.error.failed()) {
            state.SkipWithError(run.error.text);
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
        ConnectRun run;
        std::string reason;
        if (!onScreenOfItsOwn<ConnectRun>(Screens[1], connectOnce, 1, run, reason)) {
            state.SkipWithError(reason.c_str());
            return;
        }
        if (run.error.failed()) {
            state.SkipWithError(run.error.text);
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
    g_argv0 = argc > 0 ? argv[0] : "app_mainwindow_benchmark";
    // No Qt object before the measures' processes are forked: each makes its own application.
    return kavrin::bench::runBenchmarks(argc, argv);
}
