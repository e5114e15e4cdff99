// Logger throughput: lines from four threads until written to a log file, against buffered fprintf that,
// like the logger, flushes what waits together once (here: once at the end of the run).
#include "core/logdestinations.h"
#include "core/logger.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>
#include <vector>

#include <sys/syscall.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

constexpr int loggingThreads = 4;

template<typename Line> double runThreads(int perThread, Line line)
{
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    for (int t = 0; t < loggingThreads; ++t) {
        threads.emplace_back([perThread, t, &line] {
            for (int i = 0; i < perThread; ++i)
                line(t, i);
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The same line as the logger's, written the plain C way: one buffered fprintf per line. The logger
// flushes once per batch of lines that waited together; with four threads writing flat out the
// batches are long, so the baseline flushes once, when the run ends, with the file's close.
double fprintfSeconds(const QString &path, int perThread)
{
    FILE *file = std::fopen(path.toLocal8Bit().constData(), "w");
    if (!file)
        return 0;
    const auto start = std::chrono::steady_clock::now();
    runThreads(perThread, [file](int t, int i) {
        timeval now;
        gettimeofday(&now, nullptr);
        tm local;
        localtime_r(&now.tv_sec, &local);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &local);
        std::fprintf(file, "INFO  %s.%03d thread-%ld %s @ %d \"benchmark line\" %d %d \"text\" \n", stamp,
                     int(now.tv_usec / 1000), long(syscall(SYS_gettid)), __FILE__, __LINE__, t, i);
    });
    std::fclose(file); // flushes: the lines are written when the time stops, as the logger's are
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double loggerSeconds(const QString &path, int perThread)
{
    QsLogging::Logger::destroyInstance();
    QsLogging::Logger::instance().setLoggingLevel(QsLogging::DebugLevel);
    QsLogging::Logger::instance().addDestination(std::make_shared<QsLogging::FileDestination>(path));
    const auto start = std::chrono::steady_clock::now();
    runThreads(perThread, [](int t, int i) { QLOG_INFO() << "benchmark line" << t << i << QStringLiteral("text"); });
    QsLogging::Logger::destroyInstance(); // waits until every line is written
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Counter "vsFprintf": logger time over fprintf time for the same lines: the median of the ratios of each logger
// run to the fprintf run beside it (either first in turn), so that both sides of a ratio met the same load of a
// busy machine. "vsFprintfMedians" is the ratio of the two sides' medians, for comparison.
void loggerFourThreadsToFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const int perThread = int(state.range(0));
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    const QString plainPath = dir.filePath(QStringLiteral("plain.txt"));
    std::vector<double> logger;
    std::vector<double> baseline;
    std::vector<double> ratios;
    for (auto _ : state) {
        const bool loggerFirst = logger.size() % 2 == 0;
        const double before = loggerFirst ? 0 : fprintfSeconds(plainPath, perThread);
        const double seconds = loggerSeconds(path, perThread);
        const double plain = loggerFirst ? fprintfSeconds(plainPath, perThread) : before;
        state.SetIterationTime(seconds);
        logger.push_back(seconds);
        baseline.push_back(plain);
        if (plain > 0)
            ratios.push_back(seconds / plain);
    }
    if (ratios.empty()) {
        state.SkipWithError("the plain file could not be written");
        return;
    }
    const double loggerMedian = median(logger);
    state.counters["vsFprintf"] = median(ratios);
    state.counters["vsFprintfMedians"] = loggerMedian / median(baseline);
    state.counters["lines/s"] = loggingThreads * perThread / loggerMedian;
}
BENCHMARK(loggerFourThreadsToFile)->Arg(5000)->Iterations(21)->Unit(benchmark::kMillisecond)->UseManualTime();

void loggerFilteredStatement(benchmark::State &state)
{
    QsLogging::Logger::instance().setLoggingLevel(QsLogging::DebugLevel);
    for (auto _ : state)
        QLOG_TRACE() << "never built" << state.iterations();
}
BENCHMARK(loggerFilteredStatement);

} // namespace
