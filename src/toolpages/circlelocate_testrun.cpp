// The circle locate page's test runs and results: five requests, the benchmark and the offline hand-shake.
#include "toolpages/circlelocate.h"

#include "core/logger.h"
#include "model/configdata.h"
#include "model/xenum.h"

namespace {

QString order(XEnum::OrderKey key)
{
    return XEnum::toQString(key);
}

} // namespace

QVector<XStruct::ToolData *> CircleLocate::preparedRecords(bool stamp)
{
    const XStruct::RoiDataList rois = readRoiList();
    if (rois.isEmpty())
        return {};
    QVector<XStruct::ToolData *> records = runToolRecords();
    for (XStruct::ToolData *record : qAsConst(records)) {
        record->PatternPath = current_tool_data.PatternPath;
        record->PatternMd5 = current_tool_data.PatternMd5;
        writeParams(*record, rois);
        if (stamp)
            stampRecord(*record);
    }
    return records;
}

bool CircleLocate::prepareCurrentRecord()
{
    // Once and offline once run without a ROI too; the tool is then sent with an empty list.
    const XStruct::RoiDataList rois = readRoiList();
    runToolRecords();
    if (!templateInProject())
        return false;
    stampRecord(current_tool_data);
    writeParams(current_tool_data, rois);
    if (current_tool_data.Uuid.isEmpty())
        current_tool_data.Uuid = tool_uuid;
    storeToolRecord(current_tool_data);
    return true;
}

void CircleLocate::onceTestHandler()
{
    QLOG_DEBUG() << "CircleLocate::onceTestHandler";
    if (prepareCurrentRecord())
        sendTest(current_tool_data, order(XEnum::OrderKey::AlgorTemplateSourceOnce));
}

void CircleLocate::updateOnceTestHandler()
{
    QLOG_DEBUG() << "CircleLocate::updateOnceTestHandler";
    for (XStruct::ToolData *record : preparedRecords(false)) {
        if (offline_test_mode && config()->getIsCycleRunning())
            return; // the running offline cycle tests its next image with these values
        sendTest(*record, order(XEnum::OrderKey::AlgorTemplateSourceOnce));
    }
}

void CircleLocate::displayOnceTestHandler()
{
    QLOG_DEBUG() << "CircleLocate::displayOnceTestHandler";
    for (XStruct::ToolData *record : preparedRecords(true))
        sendTest(*record, order(XEnum::OrderKey::AlgorTemplateDisplayOnce));
}

void CircleLocate::cycleTestHandler()
{
    QLOG_DEBUG() << "CircleLocate::cycleTestHandler";
    if (offline_test_mode) {
        offlineCycleTestRun();
        return;
    }
    for (XStruct::ToolData *record : preparedRecords(true))
        sendTest(*record, order(XEnum::OrderKey::AlgorTemplateSourceCycle));
}

void CircleLocate::offlineOnceTestRequest(const OfflineImageInfo &image)
{
    if (prepareCurrentRecord())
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
