// Fuzz target: a tool test result (JSON from the sensor) taken as a figure benchmark by the tool page base.
#include "tooledit/toolwidget.h"

#include <QApplication>
#include <QJsonDocument>

#include <cstddef>
#include <cstdint>

namespace {

// The smallest page: the base's own result handling and nothing else.
class BarePage : public ToolWidget
{
public:
    void updateWindows(const XStruct::ToolData &, const QString &, const QString &, bool) override { }
    void syncWithRoiList() override { }
    void onceTestHandler() override { }
    void updateOnceTestHandler() override { }
    void cycleTestHandler() override { }
    void confirm() override { }
    void updateToolData(const XStruct::ToolData &record) override { current_tool_data = record; }
    void setEditEnabled(bool) override { }
    void initUiState() override { }
    void showJudgeResult(int) override { onOfflineOnceTestFinished(); }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static BarePage &page = *new BarePage;
    const QByteArray input(reinterpret_cast<const char *>(data), int(size));
    const QJsonObject result = QJsonDocument::fromJson(input).object();
    (void)page.updateBenchmark(result);
    (void)page.updateBenchmark(result.value(QStringLiteral("OriginResult")).toObject());
    page.showJudgeResult(result.value(QStringLiteral("Score")).toInt());
    return 0;
}
