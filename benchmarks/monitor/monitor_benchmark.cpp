// Run monitor: twelve pages, each fed 1280×800 results with overlays at 5 results/s. Counters:
// gui_ms_per_s (GUI-thread time spent taking in and painting one second of results on all twelve
// pages), and vs_bare_picture, the ratio to painting the same pictures scaled into the same widgets
// with no overlays and no page around them (the baseline, in the same process). And one viewer repainting a result
// with an output string and a read character of megabytes, against one with short texts.
#include "model/configdata.h"
#include "monitor/imageviewer.h"
#include "monitor/monitordata.h"
#include "monitor/monitorwindow.h"
#include "monitor/singlepage.h"
#include "support/run_benchmarks.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>

namespace {

constexpr int Pages = 12;
constexpr int ResultsPerSecond = 5;

QImage picture(int seed)
{
    QImage image(1280, 800, QImage::Format_RGB32);
    image.fill(QColor(40 + seed, 44, 52));
    QPainter painter(&image);
    painter.setBrush(QColor(200, 200, 200));
    painter.drawEllipse(QPoint(400 + seed, 400), 150, 150);
    return image;
}

QJsonObject content()
{
    QJsonArray entries;
    for (int i = 0; i < 6; ++i) {
        entries.append(QJsonObject {
            { "AlgType", "ShapeFindCircle" },
            { "ResultList",
              QJsonArray { QJsonObject { { "pointX", 100 + 150 * i }, { "pointY", 300 }, { "radius", 60 } } } },
            { "SearchRoiInfo",
              QJsonObject { { "roi_shape_type", "Rect" },
                            { "RoiLeftTopX", 30 + 150 * i },
                            { "RoiLeftTopY", 230 },
                            { "RoiWidth", 140 },
                            { "RoiHeight", 140 } } } });
        entries.append(QJsonObject {
            { "AlgType", "ShapeFindLine" },
            { "ResultList",
              QJsonArray { QJsonObject {
                  { "StartX", 100 }, { "StartY", 500 + 20 * i }, { "EndX", 1100 }, { "EndY", 520 + 20 * i } } } },
            { "SearchRoiInfo",
              QJsonObject { { "roi_shape_type", "RotatedRect" },
                            { "RoiLeftTopX", 80 },
                            { "RoiLeftTopY", 480 + 20 * i },
                            { "RoiWidth", 1040 },
                            { "RoiHeight", 60 },
                            { "AngleDegree", 1 } } } });
    }
    return { { "ResultList", entries } };
}

void BM_MonitorPainting(benchmark::State &state)
{
    MonitorData::instance().setViewCount(Pages);
    MonitorWindow window;
    window.resize(1920, 1080);
    window.show();
    // The pages fit their pictures to their areas shortly after the window is shown.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 400)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    const QJsonObject result = content();
    const QJsonArray outputs { QJsonObject { { "OutputType", 0 }, { "OutputString", "OK" } } };
    QVector<QImage> pictures;
    for (int i = 0; i < Pages; ++i)
        pictures.append(picture(i));

    double pagesSeconds = 0;
    double bareSeconds = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        for (int round = 0; round < ResultsPerSecond; ++round) {
            for (int i = 0; i < Pages; ++i)
                window.page(i)->slotGetParsedData(pictures[i], QByteArray(), result, outputs, true);
            for (int i = 0; i < Pages; ++i)
                window.page(i)->viewer()->repaint();
        }
        pagesSeconds += timer.nsecsElapsed() / 1e9;

        timer.restart();
        for (int round = 0; round < ResultsPerSecond; ++round) {
            for (int i = 0; i < Pages; ++i) {
                QWidget *viewer = window.page(i)->viewer();
                QImage target(viewer->size(), QImage::Format_RGB32);
                QPainter painter(&target);
                painter.drawPixmap(0, 0,
                                   QPixmap::fromImage(pictures[i])
                                       .scaled(viewer->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
            }
        }
        bareSeconds += timer.nsecsElapsed() / 1e9;
    }
    const double iterations = double(state.iterations());
    state.counters["gui_ms_per_s"] = pagesSeconds / iterations * 1e3;
    state.counters["vs_bare_picture"] = pagesSeconds / bareSeconds;
}
BENCHMARK(BM_MonitorPainting)->Unit(benchmark::kMillisecond)->UseRealTime();

// One viewer repainted 50 times with a result whose output string and read character are 3 MiB long each. Counter:
// vs_short_texts, the ratio to the same repaints of a result with the output string "OK" and the character "A" (the
// baseline, in the same run); a repaint draws only the texts' starts, so the ratio stays near 1.
void BM_MonitorRepaintOfLongPushedTexts(benchmark::State &state)
{
    QWidget area;
    area.resize(1280, 800);
    auto *content = new QWidget(&area);
    content->resize(area.size());
    auto *viewer = new Imageviewer(0.5, QSize(1280, 800), content);
    const QPixmap pixmap = QPixmap::fromImage(picture(0));
    const auto outputsOf = [](const QString &text) {
        return QJsonArray { QJsonObject { { "OutputType", 0 }, { "OutputString", text } } };
    };
    const auto characterOf = [](const QString &text) {
        const QJsonObject character { { "RoiLeftTopX", 100 }, { "RoiLeftTopY", 100 }, { "RoiWidth", 40 },
                                      { "RoiHeight", 60 },    { "AngleDegree", 0 },   { "ResultStr", text } };
        return QJsonObject {
            { "ResultList",
              QJsonArray { QJsonObject { { "AlgType", "CharIdentify" }, { "ResultList", QJsonArray { character } } } } }
        };
    };
    const QString huge(3 << 20, QLatin1Char('7'));
    QImage target(viewer->size(), QImage::Format_RGB32);
    const auto repaint = [&](const QJsonObject &result, const QJsonArray &outputs) {
        viewer->setResultData(QString(), QJsonArray(), pixmap, result, outputs);
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < 50; ++i)
            viewer->render(&target);
        return timer.nsecsElapsed() / 1e9;
    };
    double longSeconds = 0;
    double shortSeconds = 0;
    for (auto _ : state) {
        longSeconds += repaint(characterOf(huge), outputsOf(huge));
        shortSeconds += repaint(characterOf(QStringLiteral("A")), outputsOf(QStringLiteral("OK")));
    }
    state.counters["vs_short_texts"] = longSeconds / shortSeconds;
}
BENCHMARK(BM_MonitorRepaintOfLongPushedTexts)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return kavrin::bench::runBenchmarks(argc, argv);
}
