// Writing and reading an output configuration of 10 states x 200 items, against the library's plain
// dump and parse of the same text.
#include "outputmodel/formatviewdata.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

namespace om = dravel::om;

om::FormatViewData largeConfiguration(int states, int items)
{
    om::FormatViewData data;
    for (int s = 0; s < states; ++s) {
        data.stateItems.push_back({ "S" + std::to_string(s), "状态" + std::to_string(s), 0, 0 });
        om::StateViewData view;
        for (int i = 0; i < items; ++i) {
            om::ToolItem item;
            item.name = "工具" + std::to_string(i);
            item.uuid = "{" + std::to_string(s) + "-" + std::to_string(i) + "}";
            item.outputAttrs = { { "中心X", true }, { "中心Y", false }, { "角度", true } };
            item.range = { 0.5, double(i) };
            view.toolItems.push_back(item);
        }
        data.stateViewDatas.push_back(view);
    }
    return data;
}

template<class Work> double bestSeconds(Work work)
{
    double best = 1e9;
    for (int i = 0; i < 3; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

void writeAndReadDocument(benchmark::State &state)
{
    const om::FormatViewData data = largeConfiguration(10, int(state.range(0)));
    const std::string text = om::formatViewDataToText(data);
    // The baseline: the library parsing the same text and dumping it again, without the records.
    const double baseline = bestSeconds([&] { benchmark::DoNotOptimize(om::Json::parse(text).dump()); });

    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const om::FormatViewData back = om::formatViewDataFromText(om::formatViewDataToText(data));
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (back.stateViewDatas.size() != data.stateViewDatas.size()) {
            state.SkipWithError("states lost");
            return;
        }
    }
    state.counters["ratio_to_plain"] = total / double(state.iterations()) / baseline;
    state.counters["bytes"] = double(text.size());
}
BENCHMARK(writeAndReadDocument)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
