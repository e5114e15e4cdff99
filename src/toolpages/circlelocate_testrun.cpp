// The circle locate page's test runs and results: five requests, the benchmark and the offline hand-shake.
#include "toolpages/circlelocate.h"

#include "core/logger.h"
#include "model/xenum.h"
#include "toolpages/pageruns.h"

namespace {

QString order(XEnum::OrderKey key)
{
    return XEnum::toQString(key);
}

} // namespace

RecordWriteBack CircleLocate::writeBackStep()
{
    return [this](XStruct::ToolData &record, const XStruct::RoiDataList &rois) {
        record.PatternPath = current_tool_data.PatternPath;
        record.PatternMd5 = current_tool_data.PatternMd5;
        writeParams(record, rois);
    };
}

void CircleLocate::onceTestHandler()
{
    QLOG_DEBUG() << "CircleLocate::onceTestHandler";
    if (prepareSingleTestRecord(writeBackStep()))
        sendTest(current_tool_data, order(XEnum::OrderKey::AlgorTemplateSourceOnce));
}

void CircleLocate::updateOnceTestHandler()
{
    QLOG_DEBUG() << "CircleLocate::updateOnceTestHandler";
    for (XStruct::ToolData *record : prepareRepeatRecords(*this, writeBackStep()))
        sendTest(*record, order(XEnum::OrderKey::AlgorTemplateSourceOnce));
}

void CircleLocate::displayOnceTestHandler()
{
    QLOG_DEBUG() << "CircleLocate::displayOnceTestHandler";
    for (XStruct::ToolData *record : prepareRunRecords(true, writeBackStep()))
        sendTest(*record, order(XEnum::OrderKey::AlgorTemplateDisplayOnce));
}

void CircleLocate::cycleTestHandler()
{
    QLOG_DEBUG() << "CircleLocate::cycleTestHandler";
    if (offline_test_mode) {
        offlineCycleTestRun();
        return;
    }
    for (XStruct::ToolData *record : prepareRunRecords(true, writeBackStep()))
        sendTest(*record, order(XEnum::OrderKey::AlgorTemplateSourceCycle));
}

void CircleLocate::offlineOnceTestRequest(const OfflineImageInfo &image)
{
    if (prepareSingleTestRecord(writeBackStep()))
        sendOfflineTest(current_tool_data, image, true);
}

void CircleLocate::updateToolResult(QJsonObject result)
{
    QLOG_DEBUG() << "updateToolResult";
    if (!updateBenchmark(result)) {
        QLOG_WARN() << "Failed to updateBenchmark: " << result;
    }
}

void CircleLocate::showJudgeResult(int score)
{
    Q_UNUSED(score)
    onOfflineOnceTestFinished();
}
