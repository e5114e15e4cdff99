// Save queue: 5 MP pictures written per second by format on the two pool threads, and the requests
// dropped when results arrive at 5 and 10 per second with both pictures saved.
// Counters: files_per_s and vs_copy (the time of one file against a plain copy of its picture, the
// baseline in the same process); dropped and dropped_share for the request rates.
#include "imageview/taskqueue.h"
#include "support/run_benchmarks.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

QImage picture()
{
    QImage image(2448, 2048, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb((x * 7) & 0xFF, (y * 3) & 0xFF, ((x + y) * 5) & 0xFF);
    }
    return image;
}

// A queue on its own thread, as the view runs it, counting finished files.
struct RunningQueue
{
    RunningQueue()
    {
        QThreadPool::globalInstance()->setMaxThreadCount(2);
        QObject::connect(&thread, &QThread::started, &queue, &TaskQueue::processTasks);
        QObject::connect(&queue, &TaskQueue::signalSaveFinished, [this](int, bool) { ++finished; });
        queue.moveToThread(&thread);
        thread.start();
    }
    ~RunningQueue()
    {
        queue.stop();
        thread.quit();
        thread.wait();
        queue.jobs().waitForAll();
    }
    TaskQueue queue;
    QThread thread;
    std::atomic<int> finished { 0 };
};

SaveTask task(const QImage &image, const QString &folder, int format, int index)
{
    SaveTask t;
    t.index = index;
    t.picture = image;
    t.savePath = folder;
    t.saveFormat = format;
    t.resultType = 1;
    return t;
}

double copySeconds(const QImage &image)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 10; ++i) {
        QImage copy = image.copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
    return timer.nsecsElapsed() / 1e9 / 10;
}

void BM_SaveFiles(benchmark::State &state)
{
    const int format = int(state.range(0));
    const QImage image = picture();
    const double copy = copySeconds(image);
    QTemporaryDir folder;
    RunningQueue running;
    int files = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const int before = running.finished;
        while (!running.queue.addTasks({ task(image, folder.path(), format, files + 1) }))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ++files;
        // Keep the queue full without waiting for each file.
        while (running.queue.pendingCount() >= TaskQueue::MaxPending)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        benchmark::DoNotOptimize(before);
    }
    while (running.finished < files)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["files_per_s"] = files / seconds;
    state.counters["vs_copy"] = (seconds / files) / copy;
}
BENCHMARK(BM_SaveFiles)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("format")
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_DroppedRequests(benchmark::State &state)
{
    const int perSecond = int(state.range(0));
    const QImage image = picture();
    QTemporaryDir folder;
    int dropped = 0;
    int requests = 0;
    for (auto _ : state) {
        RunningQueue running;
        const auto interval = std::chrono::microseconds(1000000 / perSecond);
        auto next = std::chrono::steady_clock::now();
        for (int i = 0; i < perSecond * 4; ++i) {
            // Both pictures of a result: one request of two PNG files.
            if (!running.queue.addTasks({ task(image, folder.path(), 0, i), task(image, folder.path(), 0, i) }))
                ++dropped;
            ++requests;
            next += interval;
            std::this_thread::sleep_until(next);
        }
    }
    state.counters["dropped"] = dropped;
    state.counters["dropped_share"] = double(dropped) / requests;
}
BENCHMARK(BM_DroppedRequests)
    ->Arg(5)
    ->Arg(10)
    ->ArgName("results_per_s")
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return kavrin::bench::runBenchmarks(argc, argv);
}
