// The test runs the blob pages share.
#include "toolpages/blobruns.h"

#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/toolwidget.h"

namespace {

QJsonObject testMethods(int methods)
{
    return QJsonObject { { XEnum::toQString(XEnum::RequestParamKey::TestMethods), methods } };
}

void send(ToolWidget &page, const XStruct::ToolData &record, int methods)
{
    page.sendTest(record, XEnum::toQString(XEnum::OrderKey::AlgorBlobFormat), testMethods(methods));
}

} // namespace

void runBlobOnceTest(ToolWidget &page, const RecordWriteBack &writeBack)
{
    if (prepareSingleTestRecord(page, writeBack))
        send(page, page.current_tool_data, 0);
}

void runBlobRepeatTest(ToolWidget &page, const RecordWriteBack &writeBack)
{
    const QVector<XStruct::ToolData *> records = prepareRunRecords(page, false, writeBack);
    if (page.offline_test_mode && page.config() && page.config()->getIsCycleRunning())
        return;
    for (XStruct::ToolData *record : records)
        send(page, *record, 0);
}

void runBlobCycleTest(ToolWidget &page, const RecordWriteBack &writeBack)
{
    for (XStruct::ToolData *record : prepareRunRecords(page, true, writeBack))
        send(page, *record, 1);
}

void runBlobOfflineTest(ToolWidget &page, const OfflineImageInfo &image, const RecordWriteBack &writeBack)
{
    if (prepareSingleTestRecord(page, writeBack))
        page.sendOfflineTest(page.current_tool_data, image, true, testMethods(0));
}
