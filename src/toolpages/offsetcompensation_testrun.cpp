// The offset compensation page's five test runs; the page reads nothing of a result but the offline hand-shake.
#include "toolpages/offsetcompensation.h"

#include "core/logger.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "toolpages/pageruns.h"

namespace {

QString order(XEnum::OrderKey key)
{
    return XEnum::toQString(key);
}

} // namespace

RecordWriteBack OffsetCompensation::writeBackStep() const
{
    return [this](XStruct::ToolData &record, const XStruct::RoiDataList &rois) {
        record.PatternPath = current_tool_data.PatternPath;
        record.PatternMd5 = current_tool_data.PatternMd5;
        fillToolData(record);
        record.RoiDataList = rois;
    };
}

void OffsetCompensation::onceTestHandler()
{
    if (prepareSingleTestRecord(writeBackStep()))
        sendTest(current_tool_data, order(XEnum::OrderKey::AlgorTemplateSourceOnce));
}

void OffsetCompensation::updateOnceTestHandler()
{
    for (XStruct::ToolData *record : prepareRunRecords(false, writeBackStep())) {
        if (offline_test_mode && config()->getIsCycleRunning())
            return; // the running offline cycle tests its next image with these values
        sendTest(*record, order(XEnum::OrderKey::AlgorTemplateSourceOnce));
    }
}

void OffsetCompensation::displayOnceTestHandler()
{
    for (XStruct::ToolData *record : prepareRunRecords(true, writeBackStep()))
        sendTest(*record, order(XEnum::OrderKey::AlgorTemplateDisplayOnce));
}

void OffsetCompensation::cycleTestHandler()
{
    if (offline_test_mode) {
        offlineCycleTestRun();
        return;
    }
    for (XStruct::ToolData *record : prepareRunRecords(true, writeBackStep()))
        sendTest(*record, order(XEnum::OrderKey::AlgorTemplateSourceCycle));
}

void OffsetCompensation::offlineOnceTestRequest(const OfflineImageInfo &image)
{
    if (prepareSingleTestRecord(writeBackStep()))
        sendOfflineTest(current_tool_data, image, true);
}

void OffsetCompensation::updateToolResult(QJsonObject result)
{
    Q_UNUSED(result)
    onOfflineOnceTestFinished();
}
