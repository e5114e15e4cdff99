// Logger throughput: lines from four threads until the writer has written them to a log file.
#include "core/logdestinations.h"
#include "core/logger.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <thread>
#include <vector>

namespace {

void loggerFourThreadsToFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const int perThread = int(state.range(0));
    for (auto _ : state) {
        QsLogging::Logger::destroyInstance();
        QsLogging::Logger::instance().setLoggingLevel(QsLogging::DebugLevel);
        QsLogging::Logger::instance().addDestination(
            std::make_shared<QsLogging::FileDestination>(dir.filePath(QStringLiteral("log.txt"))));
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([perThread, t] {
                for (int i = 0; i < perThread; ++i)
                    QLOG_INFO() << "benchmark line" << t << i << QStringLiteral("text");
            });
        }
        for (std::thread &thread : threads)
            thread.join();
        QsLogging::Logger::destroyInstance(); // waits until every line is written
    }
    state.SetItemsProcessed(state.iterations() * 4 * perThread);
}
BENCHMARK(loggerFourThreadsToFile)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

void loggerFilteredStatement(benchmark::State &state)
{
    QsLogging::Logger::instance().setLoggingLevel(QsLogging::DebugLevel);
    for (auto _ : state)
        QLOG_TRACE() << "never built" << state.iterations();
}
BENCHMARK(loggerFilteredStatement);

} // namespace
