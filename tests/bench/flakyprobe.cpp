// Stands in for the main window's benchmark in the test of scripts/bench: each run counts itself in the file named by
// KAVRIN_PROBE_RUNS, the first fails as a measure whose process ended does, and the others report ratios of their own.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

// This run's number, from 0: the runs before it counted in the file.
int nextRun()
{
    const char *path = std::getenv("KAVRIN_PROBE_RUNS");
    if (!path)
        return 0;
    int runs = 0;
    if (std::FILE *file = std::fopen(path, "r")) {
        if (std::fscanf(file, "%d", &runs) != 1)
            runs = 0;
        std::fclose(file);
    }
    if (std::FILE *file = std::fopen(path, "w")) {
        std::fprintf(file, "%d\n", runs + 1);
        std::fclose(file);
    }
    return runs;
}

void BM_MainWindowResults(benchmark::State &state)
{
    const int run = nextRun();
    for (auto _ : state) {
        if (run == 0) {
            state.SkipWithError("the measure's process ended by signal 13 (Broken pipe)");
            return;
        }
        state.SetIterationTime(5.0);
        state.counters["vsBaseline"] = 1.0 + 0.1 * run;
        state.counters["ratioGoal"] = 1.3;
    }
}
BENCHMARK(BM_MainWindowResults)
    ->Args({ 2, 0 })
    ->ArgNames({ "tools", "screen" })
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
