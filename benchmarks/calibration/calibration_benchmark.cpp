// The calibration worker's end of a run on a 5 MP grey picture, as the result parser hands it over (rows padded in
// memory): the rows written without padding beside the file and renamed over it, against a plain QFile::write of
// the same bytes that does the same file work: a new file beside the last one, renamed over it.
#include "calibration/calibrationhandler.h"
#include "core/utils_image.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

double seconds(const std::chrono::steady_clock::time_point &start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Counter "vsQFileWrite": the worker's time over the plain write's, medians.
void calibrationPictureToFile(benchmark::State &state)
{
    // 2590 wide: not a multiple of 4, so the picture's rows are padded in memory.
    const int width = 2590;
    const int height = 1944;
    QByteArray raw(width * height, Qt::Uninitialized);
    for (int i = 0; i < raw.size(); ++i)
        raw[i] = char((i * 7 + i / width) & 0xFF);
    const QImage picture = Utils::rawImageToQImage(raw, height, width, 1.0);
    QTemporaryDir dir;
    const QString ours = dir.filePath(QStringLiteral("ours"));
    const QString plain = dir.filePath(QStringLiteral("plain"));
    std::vector<double> oursTimes;
    std::vector<double> plainTimes;
    const auto runPlain = [&] {
        const auto start = std::chrono::steady_clock::now();
        const QString part = plain + QStringLiteral(".part");
        QFile file(part);
        bool done = file.open(QIODevice::WriteOnly) && file.write(raw) == raw.size();
        file.close();
        done = done && std::rename(QFile::encodeName(part).constData(), QFile::encodeName(plain).constData()) == 0;
        plainTimes.push_back(seconds(start));
        return done;
    };
    for (auto _ : state) {
        if (oursTimes.size() % 2 == 1 && !runPlain()) {
            state.SkipWithError("plain write failed");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        const QImage copy = picture; // what the image page's locked copy hands over
        if (!CalibrationHandler::saveCorrectedPicture(copy, ours)) {
            state.SkipWithError("picture not written");
            return;
        }
        oursTimes.push_back(seconds(start));
        state.SetIterationTime(oursTimes.back());
        if (oursTimes.size() % 2 == 0 && !runPlain()) {
            state.SkipWithError("plain write failed");
            return;
        }
    }
    std::sort(oursTimes.begin(), oursTimes.end());
    std::sort(plainTimes.begin(), plainTimes.end());
    state.counters["vsQFileWrite"] = oursTimes[oursTimes.size() / 2] / plainTimes[plainTimes.size() / 2];
    state.SetBytesProcessed(state.iterations() * raw.size());
}
BENCHMARK(calibrationPictureToFile)->Iterations(40)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
