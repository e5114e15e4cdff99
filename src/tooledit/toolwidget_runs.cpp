// The test runs of the tool page base: single, repeat, display, cycle and offline on the page's order and write-back.
#include "tooledit/toolwidget.h"

#include "core/logger.h"
#include "model/configdata.h"
#include "model/xenum.h"

namespace {

const char *handlerName(TestKind kind)
{
    switch (kind) {
    case TestKind::Single:
        return "onceTestHandler";
    case TestKind::Repeat:
        return "updateOnceTestHandler";
    case TestKind::Display:
        return "displayOnceTestHandler";
    case TestKind::Cycle:
        return "cycleTestHandler";
    case TestKind::Offline:
        break;
    }
    return "offlineOnceTestRequest";
}

} // namespace

void ToolWidget::onceTestHandler()
{
    runTest(TestKind::Single);
}

void ToolWidget::updateOnceTestHandler()
{
    runTest(TestKind::Repeat);
}

void ToolWidget::displayOnceTestHandler()
{
    runTest(TestKind::Display);
}

void ToolWidget::cycleTestHandler()
{
    if (!offline_test_mode) {
        runTest(TestKind::Cycle);
        return;
    }
    offlineCycleStarting(true);
    // A page without an offline test runs its cycle on the sensor in offline mode too.
    if (!testOrder(TestKind::Offline).order.isEmpty())
        offlineCycleTestRun();
    else
        runTest(TestKind::Cycle);
    offlineCycleStarting(false);
}

void ToolWidget::offlineOnceTestRequest(const OfflineImageInfo &image)
{
    runTest(TestKind::Offline, &image);
}

TestOrder ToolWidget::testOrder(TestKind kind) const
{
    switch (kind) {
    case TestKind::Single:
        return { XEnum::toQString(XEnum::OrderKey::AlgorTemplateSourceOnce), TestRecords::Edited };
    case TestKind::Repeat:
        return { XEnum::toQString(XEnum::OrderKey::AlgorTemplateSourceOnce), TestRecords::Project, false };
    case TestKind::Display:
        break;
    case TestKind::Cycle:
        return { XEnum::toQString(XEnum::OrderKey::AlgorTemplateSourceCycle), TestRecords::Project };
    case TestKind::Offline:
        return { XEnum::toQString(XEnum::OrderKey::AlgorOfflineOnceTestRun), TestRecords::Edited };
    }
    return {};
}

TestOrder ToolWidget::familyTestOrder(TestKind kind, const QString &once, const QString &cycle) const
{
    TestOrder how = ToolWidget::testOrder(kind);
    if (kind == TestKind::Single || kind == TestKind::Repeat)
        how.order = once;
    else if (kind == TestKind::Cycle)
        how.order = cycle;
    return how;
}

TestOrder ToolWidget::displayingTestOrder(TestKind kind) const
{
    if (kind == TestKind::Display)
        return { XEnum::toQString(XEnum::OrderKey::AlgorTemplateDisplayOnce), TestRecords::Project };
    return ToolWidget::testOrder(kind);
}

QJsonObject ToolWidget::testMethodsExtra(int methods)
{
    return QJsonObject { { XEnum::toQString(XEnum::RequestParamKey::TestMethods), methods } };
}

QJsonObject ToolWidget::sendExtra(TestKind kind) const
{
    Q_UNUSED(kind)
    return {};
}

void ToolWidget::writeBack(XStruct::ToolData &record, const XStruct::RoiDataList &rois)
{
    record.RoiDataList = rois;
}

XStruct::RoiDataList ToolWidget::runRois(TestKind kind) const
{
    Q_UNUSED(kind)
    return readRoiList();
}

void ToolWidget::writeTestRecord(XStruct::ToolData &record, const XStruct::RoiDataList &rois, TestKind kind)
{
    Q_UNUSED(kind)
    writeBack(record, rois);
}

bool ToolWidget::runTest(TestKind kind, const OfflineImageInfo *image)
{
    const TestOrder how = testOrder(kind);
    if (how.order.isEmpty() || (kind == TestKind::Offline && !image))
        return false;
    QLOG_DEBUG() << metaObject()->className() << handlerName(kind);
    beginTest(kind);
    const XStruct::RoiDataList rois = runRois(kind);
    if (rois.isEmpty() && (how.records == TestRecords::Project || how.needsRoi))
        return false;
    const RecordWriteBack write = [this, kind](XStruct::ToolData &record, const XStruct::RoiDataList &rois) {
        writeTestRecord(record, rois, kind);
    };
    QVector<XStruct::ToolData *> records;
    if (how.records == TestRecords::Edited) {
        if (!prepareSingleTestRecord(rois, write))
            return false;
        records.append(&current_tool_data);
    } else {
        records = prepareRunRecords(rois, how.stamp, write);
    }
    if (kind == TestKind::Repeat && offlineCycleRunning())
        return false;
    const QJsonObject extra = sendExtra(kind);
    for (XStruct::ToolData *record : records) {
        setRequestFlags(*record, kind);
        if (kind == TestKind::Offline)
            sendOfflineTest(*record, *image, how.withPosCorrect, extra);
        else
            sendTest(*record, how.order, extra);
    }
    testSent(kind, records.size());
    return !records.isEmpty();
}

bool ToolWidget::prepareSingleTestRecord(const RecordWriteBack &write)
{
    return prepareSingleTestRecord(readRoiList(), write);
}

bool ToolWidget::prepareSingleTestRecord(const XStruct::RoiDataList &rois, const RecordWriteBack &write)
{
    runToolRecords();
    if (!templateInProject())
        return false;
    stampRecord(current_tool_data);
    write(current_tool_data, rois);
    if (current_tool_data.Uuid.isEmpty())
        current_tool_data.Uuid = tool_uuid;
    storeToolRecord(current_tool_data);
    return true;
}

QVector<XStruct::ToolData *> ToolWidget::prepareRunRecords(bool stamp, const RecordWriteBack &write)
{
    return prepareRunRecords(readRoiList(), stamp, write);
}

QVector<XStruct::ToolData *> ToolWidget::prepareRunRecords(const XStruct::RoiDataList &rois, bool stamp,
                                                           const RecordWriteBack &write)
{
    if (rois.isEmpty())
        return {};
    const QVector<XStruct::ToolData *> records = runToolRecords();
    for (XStruct::ToolData *record : records) {
        if (stamp)
            stampRecord(*record);
        write(*record, rois);
    }
    return records;
}

bool ToolWidget::offlineCycleRunning() const
{
    return offline_test_mode && m_config && m_config->getIsCycleRunning();
}
