// Fuzz target: tool test results and training replies (JSON from the sensor) as the tool page base takes a
// figure benchmark from them and the tool edit host reads the trained patterns and the pushed result.
#include "core/jsonparse.h"
#include "model/configdata.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolpagefactory.h"
#include "tooledit/toolwidget.h"

#include <QJsonArray>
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
    void setEditEnabled(bool) override { }
    void initUiState() override { }
    void showJudgeResult(int) override { onOfflineOnceTestFinished(); }
};

} // namespace

namespace {

// A host without a link or image page, editing a new tool of its one page type.
struct HostFixture
{
    HostFixture()
    {
        ToolPageFactory::registerPage(4, [](auto, auto, IToolImagePage *) { return std::make_shared<BarePage>(); });
        host = new ToolEditPage(config, nullptr, nullptr);
        host->updateWindows(4, XStruct::ToolData());
    }
    std::shared_ptr<ConfigData> config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
    ToolEditPage *host = nullptr;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Never destroyed: at exit, Qt's own globals may go before them.
    static BarePage &page = *new BarePage;
    static HostFixture &fixture = *new HostFixture;
    const QByteArray input(reinterpret_cast<const char *>(data), int(size));
    const QJsonObject result = core::parseJson(input).object();
    (void)page.updateBenchmark(result);
    (void)page.updateBenchmark(result.value(QStringLiteral("OriginResult")).toObject());
    page.showJudgeResult(result.value(QStringLiteral("Score")).toInt());

    (void)fixture.host->getTemplateSourceResultAndCheck(result);
    XStruct::AlgorithmTestResult pushed;
    pushed.Score = result.value(QStringLiteral("Score")).toInt();
    pushed.OriginResult = result.value(QStringLiteral("OriginResult")).toObject();
    pushed.ResultList = result.value(QStringLiteral("ResultList")).toArray();
    fixture.host->updateTestResult(pushed);
    return 0;
}
