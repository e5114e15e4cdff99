// Main of the benchmarks that bind sensor ports: they run only inside a private network namespace.
#include "support/emulator/emulatornetwork.h"
#include "support/run_benchmarks.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    if (!kavrin::emulator::inPrivateNetwork()) {
        std::fprintf(stderr, "%s binds sensor ports: run it with scripts/netns\n", argc > 0 ? argv[0] : "benchmark");
        return 2;
    }
    QCoreApplication app(argc, argv);
    return kavrin::bench::runBenchmarks(argc, argv);
}
