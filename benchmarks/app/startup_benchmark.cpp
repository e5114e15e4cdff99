// Start-up of the real program on an X server of its own (Xvfb): from the start of the process until its splash and
// its main window are mapped, against a bare Qt window of the main window's size started the same way in the same
// run (benchmarks/app/barewindow.cpp). Each is started StartsEach times in turn and the medians are reported:
// splashMs, windowMs, bareWindowMs, and beyondSplashMs, what the main window takes beyond the time the splash stays
// (2 s). Counter "vsGoal": beyondSplashMs over the 300 ms goal; "vsBare": the time to the splash over the bare
// window's. The program broadcasts discovery requests, so this runs only inside a private network namespace
// (scripts/netns).
#include "app/startup.h"
#include "support/emulator/emulatornetwork.h"
#include "support/run_benchmarks.h"
#include "support/xvfbserver.h"

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QFile>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int StartsEach = 7;
constexpr double GoalMs = 300;
constexpr int GiveUpMs = 20000;
const QSize Screen(1920, 1080);

std::string g_display; // ":N" of the benchmark's Xvfb

// Starts a program with the environment given on top of ours; its pid, or -1.
pid_t spawn(const std::vector<std::string> &command, const std::vector<std::string> &extraEnvironment)
{
    std::vector<std::string> environment;
    for (char **entry = environ; *entry; ++entry)
        environment.emplace_back(*entry);
    for (const std::string &entry : extraEnvironment) {
        const std::string key = entry.substr(0, entry.find('=') + 1);
        environment.erase(std::remove_if(environment.begin(), environment.end(),
                                         [&](const std::string &e) { return e.rfind(key, 0) == 0; }),
                          environment.end());
        environment.push_back(entry);
    }
    std::vector<char *> argv;
    for (const std::string &word : command)
        argv.push_back(const_cast<char *>(word.c_str()));
    argv.push_back(nullptr);
    std::vector<char *> envp;
    for (const std::string &entry : environment)
        envp.push_back(const_cast<char *>(entry.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

void end(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 500; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

struct Start
{
    double firstMapMs = -1; // the first window mapped: the program's splash
    double windowMs = -1; // the window of the main window's size
};

// Starts the program and waits for its windows to be mapped on the X server.
std::optional<Start> timeStart(const std::vector<std::string> &command, const std::vector<std::string> &environment,
                               QSize window)
{
    xcb_connection_t *x = xcb_connect(g_display.c_str(), nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "cannot reach the X server at %s\n", g_display.c_str());
        xcb_disconnect(x);
        return std::nullopt;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    const Clock::time_point started = Clock::now();
    const pid_t pid = spawn(command, environment);
    Start start;
    bool exited = false;
    while (pid > 0 && start.windowMs < 0
           && std::chrono::duration<double, std::milli>(Clock::now() - started).count() < GiveUpMs) {
        xcb_generic_event_t *event = xcb_poll_for_event(x);
        if (!event && waitpid(pid, nullptr, WNOHANG) == pid) {
            exited = true; // ended before its window showed
            break;
        }
        if (!event) {
            usleep(500);
            continue;
        }
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
        if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
            const auto *mapped = reinterpret_cast<xcb_map_notify_event_t *>(event);
            xcb_get_geometry_reply_t *geometry
                = xcb_get_geometry_reply(x, xcb_get_geometry(x, mapped->window), nullptr);
            if (start.firstMapMs < 0)
                start.firstMapMs = ms;
            if (geometry && geometry->width == window.width() && geometry->height == window.height())
                start.windowMs = ms;
            free(geometry);
        }
        free(event);
    }
    if (!exited)
        end(pid);
    xcb_disconnect(x);
    if (start.windowMs < 0)
        return std::nullopt;
    return start;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void BM_StartToMainWindow(benchmark::State &state)
{
    const QSize window = startup::windowSizeFor(Screen);
    for (auto _ : state) {
        std::vector<double> splash, shown, bare;
        for (int n = 0; n < StartsEach; ++n) {
            // A user's own folders, fresh for each start; the program folder holds the build's branding file.
            QTemporaryDir sandbox;
            for (const char *folder : { "home", "program/resource", "runtime" })
                QDir().mkpath(sandbox.filePath(QLatin1String(folder)));
            QFile::setPermissions(sandbox.filePath(QStringLiteral("runtime")),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QFile::copy(QStringLiteral(KAVRIN_PROGRAM_FOLDER "/resource/config.json"),
                        sandbox.filePath(QStringLiteral("program/resource/config.json")));
            const std::string folder = sandbox.path().toStdString();
            const std::vector<std::string> environment {
                "DISPLAY=" + g_display, "HOME=" + folder + "/home", "XDG_RUNTIME_DIR=" + folder + "/runtime",
                "TMPDIR=" + folder + "/runtime", "KAVRIN_PROGRAM_DIR=" + folder + "/program", "QT_QPA_PLATFORM=xcb",
                // Qt's XInput query as the pointer enters a new window
                // can wait for ever on an Xvfb that has seen earlier
                // clients' windows come and go under the pointer; input
                // devices play no part in a start.
                "QT_XCB_NO_XI2=1"
            };
            const std::optional<Start> baseline
                = timeStart({ KAVRIN_BARE_WINDOW, std::to_string(window.width()), std::to_string(window.height()) },
                            environment, window);
            const std::optional<Start> program = timeStart({ KAVRIN_PROGRAM }, environment, window);
            if (!baseline || !program || program->firstMapMs >= program->windowMs) {
                const std::string which = !baseline ? "the bare window"
                    : !program                      ? "the program's main window"
                                                    : "the program's splash";
                state.SkipWithError((which + " was not mapped").c_str());
                return;
            }
            bare.push_back(baseline->windowMs);
            splash.push_back(program->firstMapMs);
            shown.push_back(program->windowMs);
        }
        const double beyond = median(shown) - startup::splashMilliseconds();
        state.SetIterationTime(beyond / 1e3);
        state.counters["splashMs"] = median(splash);
        state.counters["windowMs"] = median(shown);
        state.counters["bareWindowMs"] = median(bare);
        state.counters["beyondSplashMs"] = beyond;
        state.counters["vsGoal"] = beyond / GoalMs;
        state.counters["vsBare"] = median(splash) / median(bare);
    }
}
BENCHMARK(BM_StartToMainWindow)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (!kavrin::emulator::inPrivateNetwork()) {
        std::fprintf(stderr, "%s starts the program, which broadcasts: run it with scripts/netns\n",
                     argc > 0 ? argv[0] : "benchmark");
        return 2;
    }
    const kavrin::bench::XvfbServer xvfb(Screen);
    if (xvfb.display().empty()) {
        std::fprintf(stderr, "Xvfb did not start or took no client at its display (scripts/setup installs it)\n");
        return 2;
    }
    g_display = xvfb.display();
    return kavrin::bench::runBenchmarks(argc, argv);
}
