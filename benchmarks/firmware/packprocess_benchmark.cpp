// Upgrade package extraction throughput, with a plain copy of the same bytes as the baseline.
#include "firmware/packprocess.h"
#include "support/upgradepackagewriter.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Extracts a package holding one generated file again and again, and after each extraction copies
// a plain file of the same bytes as a yardstick. Package and plain file are written once, before
// the loop. The framework's timer is paused for the copy, so the reported throughput leaves the
// copy loop out, while a separate clock adds up both sides for the ratio.
void packageExtraction(benchmark::State &state)
{
    QTemporaryDir dir;
    const int size = int(state.range(0));
    QByteArray firmware(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        firmware[i] = char(i * 131 + (i >> 9));
    kavrin::test::PackageSpec spec;
    spec.files = { kavrin::test::PackageFile(QStringLiteral("fw.upg"), firmware, 64 * 1024) };
    const QString package = dir.filePath(QStringLiteral("p.gta"));
    const QString plain = dir.filePath(QStringLiteral("plain.bin"));
    if (!kavrin::test::writePackage(package, spec) || !kavrin::test::writeBytes(plain, firmware)) {
        state.SkipWithError("cannot write the inputs");
        return;
    }
    double extractSeconds = 0;
    double copySeconds = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        // Fresh outputs for each round, so no entries or headers carry over from the one before.
        QVector<PackFileEntry> entries;
        QString type;
        QStringList headers;
        clock.start();
        if (!PackProcess::instance().readBinaryFile(package, entries, type, headers, true)) {
            state.SkipWithError("extraction failed");
            return;
        }
        extractSeconds += clock.nsecsElapsed() / 1e9;
        // Baseline: the same bytes copied with one read and one write per 64 KiB.
        state.PauseTiming();
        clock.start();
        QFile in(plain);
        QFile out(dir.filePath(QStringLiteral("copy.bin")));
        if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            // A 1 MiB file takes 16 rounds, a 16 MiB file 256.
            while (!in.atEnd())
                out.write(in.read(64 * 1024));
        }
        copySeconds += clock.nsecsElapsed() / 1e9;
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * size);
    // Both sums cover the same number of rounds, so 2.0 means extraction took twice as long as
    // copying; 0 means no copy time was measured.
    state.counters["vs_plain_copy"] = copySeconds > 0 ? extractSeconds / copySeconds : 0;
}
BENCHMARK(packageExtraction)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
