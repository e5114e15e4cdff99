// Fuzz target: pushed test results in the circle presence page (circle list, reference circle steps and the radius
// its write-back stores), the circle locate page (benchmark), and the circle find and circle correction pages (the
// found circles and their read-outs).
#include "core/jsonparse.h"
#include "model/configdata.h"
#include "tooledit/algorithmtestresult.h"
#include "toolpages/circlecorrect.h"
#include "toolpages/circlehasornot.h"
#include "toolpages/circlelocate.h"
#include "toolpages/shapefindcircle.h"
#include "widgets/modalexec.h"

#include <QJsonArray>
#include <QPushButton>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Never destroyed: at exit, Qt's own globals may go before them.
    static std::shared_ptr<ConfigData> &config
        = *new std::shared_ptr<ConfigData>(std::make_shared<ConfigData>(QStringLiteral("127.0.0.1")));
    static CircleHasOrNot &presence = *[] {
        ModalExec::setAnswerProviderForTesting([](const ModalRequest &) { return 1; });
        return new CircleHasOrNot(config, nullptr, nullptr);
    }();
    static CircleLocate &locate = *new CircleLocate(config, nullptr, nullptr);
    static ShapeFindCircle &find = *new ShapeFindCircle(config, nullptr, nullptr);
    static CircleCorrect &correct = *new CircleCorrect(config, nullptr, nullptr);
    const QByteArray input(reinterpret_cast<const char *>(data), int(size));
    const QJsonObject result = core::parseJson(input).object();

    XStruct::AlgorithmTestResult pushed;
    pushed.Score = result.value(QStringLiteral("Score")).toInt();
    pushed.AlgorCost = result.value(QStringLiteral("AlgorCost")).toInt();
    pushed.OriginResult = result.value(QStringLiteral("OriginResult")).toObject();
    config->setRunningState(result.value(QStringLiteral("RunningState")).toInt() == 2 ? 2 : 0);
    presence.updateResultInfo(pushed);
    presence.showJudgeResult(pushed.Score);
    for (const char *button : { "pushButton_large_circle", "pushButton_small_circle", "pushButton_large_circle" })
        presence.findChild<QPushButton *>(QLatin1String(button))->click();
    (void)presence.referenceRadius();
    locate.updateToolResult(pushed.OriginResult);
    find.showJudgeResult(pushed.Score);
    find.updateToolResult(pushed.OriginResult);
    find.updateResultInfo(pushed);
    correct.showJudgeResult(pushed.Score);
    correct.updateToolResult(pushed.OriginResult);
    return 0;
}
