// The code reading page's records and test runs: the form into a record, confirm, the orders and the single test.
#include "toolpages/scancode.h"

#include "model/configdata.h"
#include "model/xenum.h"
#include "toolpages/pageruns.h"
#include "toolpages/scancodeform.h"

namespace {

QString order(XEnum::OrderKey key)
{
    return XEnum::toQString(key);
}

} // namespace

void ScanCode::writeBack(XStruct::ToolData &record, const XStruct::RoiDataList &rois)
{
    m_form->write(record.scanCodeData);
    record.RoiDataList = rois;
}

void ScanCode::confirm()
{
    prepareRunRecords(false,
                      [this](XStruct::ToolData &record, const XStruct::RoiDataList &rois) { writeBack(record, rois); });
}

TestOrder ScanCode::testOrder(TestKind kind) const
{
    TestOrder how
        = familyTestOrder(kind, order(XEnum::OrderKey::AlgorScanCodeOnce), order(XEnum::OrderKey::AlgorScanCodeCycle));
    if (kind == TestKind::Offline)
        how.records = TestRecords::Project;
    return how;
}

void ScanCode::testSent(TestKind kind, int sent)
{
    if (kind == TestKind::Single && sent > 0 && config())
        config()->setIsTrainOK(true);
}
