// The test runs of the tool page base: the handlers and the default hooks of the page's order and write-back.
#include "tooledit/toolwidget.h"

#include "core/logger.h"
#include "tooledit/toolpagetestrun.h"

void ToolWidget::onceTestHandler()
{
    m_testRun->run(TestKind::Single);
}

void ToolWidget::updateOnceTestHandler()
{
    m_testRun->run(TestKind::Repeat);
}

void ToolWidget::displayOnceTestHandler()
{
    m_testRun->run(TestKind::Display);
}

void ToolWidget::cycleTestHandler()
{
    if (!offline_test_mode) {
        m_testRun->run(TestKind::Cycle);
        return;
    }
    offlineCycleStarting(true);
    // A page without an offline test runs its cycle on the sensor in offline mode too.
    if (!testOrder(TestKind::Offline).order.isEmpty())
        offlineCycleTestRun();
    else
        m_testRun->run(TestKind::Cycle);
    offlineCycleStarting(false);
}

void ToolWidget::offlineOnceTestRequest(const OfflineImageInfo &image)
{
    m_testRun->run(TestKind::Offline, &image);
}

TestOrder ToolWidget::testOrder(TestKind kind) const
{
    return defaultTestOrder(kind);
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

void ToolWidget::confirm()
{
    QLOG_DEBUG() << metaObject()->className() << "::confirm";
    const XStruct::RoiDataList rois = readRoiList();
    if (rois.isEmpty())
        return;
    writeRunRecords([this, &rois](XStruct::ToolData &record) { writeBack(record, rois); });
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

QVector<XStruct::ToolData> ToolWidget::prepareRunRecords(bool stamp, const RecordWriteBack &write)
{
    return m_testRun->prepareRunRecords(readRoiList(), stamp, write);
}
