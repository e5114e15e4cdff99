// Runs the registered benchmarks with the command line: the one body of every benchmark main of ours.
#pragma once

#include <benchmark/benchmark.h>

namespace kavrin::bench {

inline int runBenchmarks(int &argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace kavrin::bench
