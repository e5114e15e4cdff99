// The output format page's list of 200 rows rebuilt by a move, and its insert menu for 50 tools, each against a plain
// table or menu of as many entries built in the same process.
#include "outputformat/formatwidget.h"

#include "outputmodel/formatview.h"

#include "support/run_benchmarks.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

#include <string>

namespace {

namespace om = dravel::om;

om::FormatView viewWith(int tools, int rows)
{
    om::FormatViewSources sources;
    om::DeviceData devices;
    om::DeviceTools device { "192.0.2.11", {}, false };
    for (int i = 0; i < tools; ++i) {
        om::ToolItem tool;
        tool.name = "工具" + std::to_string(i);
        tool.type = "FigureLocate";
        tool.uuid = "{t" + std::to_string(i) + "}";
        tool.targetNumHigh = 3;
        device.tools.push_back(tool);
    }
    devices.devices.push_back(device);
    sources.devices.setViewData(devices);
    om::FormatView view = om::buildFormatView(sources);
    for (int i = 0; i < rows; ++i) {
        om::FormatDataItem item;
        item.toolUuid = "{t0}";
        item.toolName = "工具0(图案1)";
        item.tool_type = "FigureLocate";
        item.attrName = "坐标X";
        item.formatItemType = 4;
        item.formatItemShowTypeIndex = 3;
        item.formatUuid = "{row" + std::to_string(i) + "}";
        view.data().outputFormatDataMzList_display.push_back(item);
    }
    return view;
}

void install(om::FormatWidget &page, om::FormatView &view)
{
    page.resetNavigation();
    page.clearWidgets();
    page.installStateViews(view);
    page.installFormatView(view);
}

int countEntries(const QMenu *menu)
{
    int count = 0;
    for (const QAction *action : menu->actions())
        count += action->menu() ? 1 + countEntries(action->menu()) : 1;
    return count;
}

void BM_MoveRebuildsTwoHundredRows(benchmark::State &state)
{
    om::FormatView view = viewWith(1, 200);
    om::FormatWidget page(false);
    install(page, view);
    auto *rows = page.findChild<QTableWidget *>(QStringLiteral("tableWidget_output_format_list"));
    auto *down = page.findChild<QPushButton *>(QStringLiteral("btn_moveDown"));
    QTableWidget plain;
    plain.setColumnCount(6);
    double pageSeconds = 0;
    double plainSeconds = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        rows->setCurrentCell(100, 0);
        down->click();
        // The removed rows' widgets go as the event loop would delete them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        pageSeconds += timer.nsecsElapsed() / 1e9;

        timer.restart();
        plain.setRowCount(0);
        for (int row = 0; row < 200; ++row) {
            plain.insertRow(row);
            for (int column = 0; column < 6; ++column)
                plain.setItem(row, column, new QTableWidgetItem(QStringLiteral("坐标X")));
        }
        QApplication::processEvents();
        plainSeconds += timer.nsecsElapsed() / 1e9;
    }
    if (rows->rowCount() != 200)
        state.SkipWithError("rows lost");
    state.counters["ms_per_move"] = pageSeconds / double(state.iterations()) * 1e3;
    state.counters["vs_plain_table"] = pageSeconds / plainSeconds;
}
BENCHMARK(BM_MoveRebuildsTwoHundredRows)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MenuForFiftyTools(benchmark::State &state)
{
    om::FormatView view = viewWith(50, 0);
    om::FormatWidget page(false);
    install(page, view);
    const QMenu *built = nullptr;
    for (QMenu *menu : page.findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!menu->actions().isEmpty() && menu->actions().first()->text() == QStringLiteral("状态定义"))
            built = menu;
    }
    const int entries = built ? countEntries(built) : 0;
    if (entries == 0) {
        state.SkipWithError("no menu");
        return;
    }
    QMenu plain;
    double pageSeconds = 0;
    double plainSeconds = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        Q_EMIT page.signalOutputFormatReinstall();
        pageSeconds += timer.nsecsElapsed() / 1e9;

        timer.restart();
        plain.clear();
        for (int i = 0; i < entries; ++i)
            plain.addAction(QStringLiteral("坐标X"))->setProperty("format_type", i);
        plainSeconds += timer.nsecsElapsed() / 1e9;
    }
    state.counters["entries"] = entries;
    state.counters["ms_per_menu"] = pageSeconds / double(state.iterations()) * 1e3;
    state.counters["vs_plain_menu"] = pageSeconds / plainSeconds;
}
BENCHMARK(BM_MenuForFiftyTools)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return kavrin::bench::runBenchmarks(argc, argv);
}
