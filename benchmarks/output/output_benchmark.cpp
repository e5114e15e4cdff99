// The output step's save into a project of 10 templates of 200 tools each, against a plain dump of the same
// configuration; and the peak heap of a measurement test on a project whose template holds a 5 MB picture, against
// a plain write of the same templates. Run it inside a private network namespace: the page's hub is a real one.
#include "output/mzoutputmidware.h"

#include "comm/communimanager.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "outputmodel/formatview.h"
#include "outputmodel/jsonbinding.h"

#include "support/run_benchmarks.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>

#include <malloc.h>
#include <memory>

namespace {

namespace om = dravel::om;

QVector<XStruct::TemplateData> templatesWith(int templates, int tools)
{
    QVector<XStruct::TemplateData> list;
    for (int t = 0; t < templates; ++t) {
        XStruct::ElementData element;
        for (int i = 0; i < tools; ++i) {
            XStruct::ToolData tool;
            tool.Name = QStringLiteral("工具%1-%2").arg(t).arg(i);
            tool.Uuid = QStringLiteral("{tool-%1-%2}").arg(t).arg(i);
            tool.Type = static_cast<int>(i % 2 ? XEnum::ToolType::EdgeCounter : XEnum::ToolType::FigureCounter);
            element.ToolDataList.append(tool);
        }
        XStruct::TemplateData templ;
        templ.Uuid = QStringLiteral("{template-%1}").arg(t);
        templ.ElementList = { element };
        list.append(templ);
    }
    return list;
}

// An output step over its own model and an idle hub, its view built from the project as the wizard enters the step.
struct Page
{
    explicit Page(const QVector<XStruct::TemplateData> &templates)
    {
        config->currentProjectConfig().TemplateList = templates;
        page = new MZOutputMidWare(config, hub, nullptr, &wizard);
        page->refreshView(0);
    }

    std::shared_ptr<ConfigData> config = std::make_shared<ConfigData>(QStringLiteral("192.0.2.11"));
    std::shared_ptr<CommuniManager> hub = std::make_shared<CommuniManager>(QJsonObject());
    QWidget wizard; // owns the page and the format page
    MZOutputMidWare *page = nullptr;
};

template<class Work> double seconds(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_SaveTenTemplatesOfTwoHundredTools(benchmark::State &state)
{
    Page page(templatesWith(10, 200));
    page.page->saveSettings();
    const om::FormatViewData saved = page.page->controller().savedFormatView().data();
    if (saved.stateViewDatas.empty() || saved.stateViewDatas.front().toolItems.size() != 2000) {
        state.SkipWithError("the states do not hold the project's tools");
        return;
    }
    // The baseline: the same configuration already in the library's tree, dumped as text.
    const om::Json tree = om::Json::parse(om::formatViewDataToText(saved));
    double saveSeconds = 0;
    double dumpSeconds = 0;
    for (auto _ : state) {
        saveSeconds += seconds([&] { page.page->saveSettings(); });
        dumpSeconds += seconds([&] { benchmark::DoNotOptimize(tree.dump()); });
    }
    state.counters["ms_per_save"] = saveSeconds / double(state.iterations()) * 1e3;
    state.counters["ms_per_dump"] = dumpSeconds / double(state.iterations()) * 1e3;
    state.counters["vs_plain_dump"] = saveSeconds / dumpSeconds;
    state.counters["view_data_MB"] = page.config->currentProjectConfig().ViewData.toUtf8().size() / 1e6;
}
BENCHMARK(BM_SaveTenTemplatesOfTwoHundredTools)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// The heap in use and its peak, counted by the allocator's entry points below (this program's own, in place of the C
// library's, which they call).
namespace heap {
std::atomic<long long> used { 0 };
std::atomic<long long> peak { 0 };

void *counted(void *block)
{
    if (block) {
        const long long now = used += static_cast<long long>(malloc_usable_size(block));
        long long seen = peak.load();
        while (now > seen && !peak.compare_exchange_weak(seen, now)) { }
    }
    return block;
}
} // namespace heap

extern "C" {
void *__libc_malloc(size_t);
void *__libc_calloc(size_t, size_t);
void *__libc_realloc(void *, size_t);
void *__libc_memalign(size_t, size_t);
void __libc_free(void *);

void *malloc(size_t size)
{
    return heap::counted(__libc_malloc(size));
}
void *calloc(size_t count, size_t size)
{
    return heap::counted(__libc_calloc(count, size));
}
void *realloc(void *block, size_t size)
{
    if (block)
        heap::used -= static_cast<long long>(malloc_usable_size(block));
    return heap::counted(__libc_realloc(block, size));
}
void *memalign(size_t alignment, size_t size)
{
    return heap::counted(__libc_memalign(alignment, size));
}
void *aligned_alloc(size_t alignment, size_t size)
{
    return heap::counted(__libc_memalign(alignment, size));
}
int posix_memalign(void **block, size_t alignment, size_t size)
{
    *block = heap::counted(__libc_memalign(alignment, size));
    return *block || size == 0 ? 0 : ENOMEM;
}
void free(void *block)
{
    if (block)
        heap::used -= static_cast<long long>(malloc_usable_size(block));
    __libc_free(block);
}
}

namespace {

// How far the heap in use rose above its level before work, in bytes.
double peakGrowth(const std::function<void()> &work)
{
    const long long before = heap::used.load();
    heap::peak = before;
    work();
    return double(heap::peak.load() - before);
}

void BM_MeasureTestWithAFiveMegabytePicture(benchmark::State &state)
{
    constexpr int pictureBytes = 5 * 1024 * 1024;
    QVector<XStruct::TemplateData> templates = templatesWith(1, 20);
    templates.first().ElementList.first().SrcRawData = QString::fromLatin1(QByteArray(pictureBytes, '\x5a').toBase64());
    Page page(templates);
    om::FormatViewData data = page.page->controller().displayFormatView().data();
    data.tmpMeasureData.measureUuid = "{measure}";
    data.tmpMeasureData.measureType = "MeasureTool";

    double testPeak = 0;
    double plainPeak = 0;
    for (auto _ : state) {
        testPeak = std::max(testPeak, peakGrowth([&] {
                                if (!page.page->sendTestOutputConfig(MZOutputMidWare::OutputTestKind::Measure, data,
                                                                     om::NumberSortingData()))
                                    state.SkipWithError("nothing sent");
                            }));
        // The baseline: the same templates written as they are, picture included.
        plainPeak = std::max(plainPeak, peakGrowth([&] {
                                 benchmark::DoNotOptimize(
                                     page.config->templateListToJson(page.config->currentProjectConfig().TemplateList));
                             }));
    }
    if (plainPeak <= 0) {
        state.SkipWithError("no heap counted");
        return;
    }
    if (page.config->currentProjectConfig().TemplateList.first().ElementList.first().SrcRawData.size()
        != templates.first().ElementList.first().SrcRawData.size())
        state.SkipWithError("the project's picture changed");
    state.counters["picture_MB"] = pictureBytes / 1e6;
    state.counters["peak_MB"] = testPeak / 1e6;
    state.counters["plain_write_peak_MB"] = plainPeak / 1e6;
    state.counters["vs_plain_write"] = testPeak / plainPeak;
}
BENCHMARK(BM_MeasureTestWithAFiveMegabytePicture)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return kavrin::bench::runBenchmarks(argc, argv);
}
