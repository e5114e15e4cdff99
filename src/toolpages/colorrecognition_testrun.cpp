// The colour recognition page's test runs: single, repeat and continuous, all under "AlgorColorRecognition".
#include "toolpages/colorrecognition.h"

#include "core/logger.h"
#include "model/configdata.h"
#include "model/xenum.h"

void ColorRecognition::send(const XStruct::ToolData &record, int testMethods)
{
    sendTest(record, XEnum::toQString(XEnum::OrderKey::AlgorColorRecognition),
             QJsonObject { { XEnum::toQString(XEnum::RequestParamKey::TestMethods), testMethods } });
}

void ColorRecognition::onceTestHandler()
{
    QLOG_DEBUG() << "ColorRecognition::onceTestHandler";
    if (prepareSingleTestRecord(writeBackStep()))
        send(current_tool_data, 0);
}

void ColorRecognition::cycleTestHandler()
{
    QLOG_DEBUG() << "ColorRecognition::cycleTestHandler";
    // Always on the sensor: this tool has no offline test.
    for (XStruct::ToolData *record : prepareRunRecords(true, writeBackStep()))
        send(*record, 1);
}

void ColorRecognition::updateOnceTestHandler()
{
    QLOG_DEBUG() << "ColorRecognition::updateOnceTestHandler";
    const QVector<XStruct::ToolData *> records = prepareRunRecords(true, writeBackStep());
    // A running offline cycle tests its next picture with these values.
    if (offline_test_mode && config() && config()->getIsCycleRunning())
        return;
    for (XStruct::ToolData *record : records)
        send(*record, 0);
}
