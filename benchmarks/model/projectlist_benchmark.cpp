// Loading a device's project list from its configuration reply, against parsing the same entries.
#include "model/configdata.h"

#include <benchmark/benchmark.h>

#include <QJsonArray>
#include <QUuid>

#include <algorithm>
#include <chrono>

namespace {

QJsonObject replyWithProjects(ConfigData &config, int count)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i) {
        ProjectIndex entry;
        entry.Uuid = QUuid::createUuid().toString();
        entry.Name = QStringLiteral("P%1").arg(i);
        entry.SerialNumber = (i * 7919) % count; // out of order, as a device may send them
        list.append(config.projectIndexToJson(entry));
    }
    return QJsonObject { { XEnum::toQString(XEnum::DeviceConfigKey::CurrentProjectId), QString() },
                         { XEnum::toQString(XEnum::DeviceConfigKey::ProjectIndexList), list } };
}

// The baseline: parse every entry and sort the lot once, without the list's bookkeeping.
double parseAndSortSeconds(ConfigData &config, const QJsonObject &reply)
{
    const QJsonArray list = reply.value(XEnum::toQString(XEnum::DeviceConfigKey::ProjectIndexList)).toArray();
    const auto start = std::chrono::steady_clock::now();
    QVector<ProjectIndex> entries;
    for (const QJsonValue &element : list)
        entries.append(config.parseProjectIndex(element.toObject()));
    std::sort(entries.begin(), entries.end(),
              [](const ProjectIndex &a, const ProjectIndex &b) { return a.SerialNumber < b.SerialNumber; });
    benchmark::DoNotOptimize(entries.data());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void projectListLoad(benchmark::State &state)
{
    ConfigData source(QStringLiteral("10.0.0.2"));
    const QJsonObject reply = replyWithProjects(source, int(state.range(0)));
    double baseline = 1e9;
    for (int i = 0; i < 3; ++i)
        baseline = std::min(baseline, parseAndSortSeconds(source, reply));

    double loading = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ConfigData config(QStringLiteral("10.0.0.2"));
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        config.loadData(reply);
        loading += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (config.getProjectIndexList().size() != state.range(0)) {
            state.SkipWithError("entries lost");
            return;
        }
    }
    state.counters["ratio_to_parse"] = loading / double(state.iterations()) / baseline;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(projectListLoad)->Arg(1000)->Arg(16000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
