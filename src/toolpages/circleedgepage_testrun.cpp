// The test runs of the circle find and circle correction pages: five requests and the fields each writes.
#include "toolpages/circleedgepage.h"

#include "core/logger.h"
#include "model/configdata.h"
#include "model/xenum.h"

namespace {

QString order(XEnum::OrderKey key)
{
    return XEnum::toQString(key);
}

} // namespace

RecordWriteBack CircleEdgePage::writeBackStep(bool pattern, bool judgement)
{
    return [this, pattern, judgement](XStruct::ToolData &record, const XStruct::RoiDataList &rois) {
        if (pattern) {
            record.PatternPath = current_tool_data.PatternPath;
            record.PatternMd5 = current_tool_data.PatternMd5;
        }
        writeSearch(record, rois);
        // A display run shows the stored judgement.
        if (judgement)
            writeJudgement(record);
        else
            writeDisplayExtras(record);
    };
}

void CircleEdgePage::onceTestHandler()
{
    QLOG_DEBUG() << metaObject()->className() << "onceTestHandler";
    readCircles();
    if (prepareSingleTestRecord(writeBackStep(false, true)))
        sendTest(current_tool_data, order(XEnum::OrderKey::AlgorTemplateSourceOnce));
}

void CircleEdgePage::updateOnceTestHandler()
{
    QLOG_DEBUG() << metaObject()->className() << "updateOnceTestHandler";
    readCircles();
    for (XStruct::ToolData *record : prepareRunRecords(false, writeBackStep(true, true))) {
        if (offline_test_mode && config()->getIsCycleRunning())
            return; // the running offline cycle tests its next image with these values
        sendTest(*record, order(XEnum::OrderKey::AlgorTemplateSourceOnce));
    }
}

void CircleEdgePage::displayOnceTestHandler()
{
    QLOG_DEBUG() << metaObject()->className() << "displayOnceTestHandler";
    readCircles();
    for (XStruct::ToolData *record : prepareRunRecords(true, writeBackStep(true, false)))
        sendTest(*record, order(XEnum::OrderKey::AlgorTemplateDisplayOnce));
}

void CircleEdgePage::cycleTestHandler()
{
    QLOG_DEBUG() << metaObject()->className() << "cycleTestHandler";
    if (offline_test_mode) {
        offlineCycleTestRun();
        return;
    }
    readCircles();
    for (XStruct::ToolData *record : prepareRunRecords(true, writeBackStep(true, true)))
        sendTest(*record, order(XEnum::OrderKey::AlgorTemplateSourceCycle));
}

void CircleEdgePage::offlineOnceTestRequest(const OfflineImageInfo &image)
{
    readCircles();
    if (prepareSingleTestRecord(writeBackStep(false, true)))
        sendOfflineTest(current_tool_data, image, true);
}
