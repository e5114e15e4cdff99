// The grey classification page's test runs: single, repeat, display, continuous and offline, and the results.
#include "toolpages/grayclassification.h"

#include "core/logger.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/toolimagepage.h"
#include "widgets/doubleslider.h"

#include <QRadioButton>

#include "ui_grayclassification.h"

namespace {

QString order(XEnum::OrderKey key)
{
    return XEnum::toQString(key);
}

} // namespace

void GrayClassification::onceTestHandler()
{
    QLOG_DEBUG() << "GrayClassification::onceTestHandler";
    if (prepareSingleTestRecord(writeBackStep()))
        sendTest(current_tool_data, order(XEnum::OrderKey::AlgorTemplateSourceOnce));
}

void GrayClassification::updateOnceTestHandler()
{
    QLOG_DEBUG() << "GrayClassification::updateOnceTestHandler";
    for (XStruct::ToolData *record : prepareRepeatRecords(*this, writeBackStep()))
        sendTest(*record, order(XEnum::OrderKey::AlgorTemplateSourceOnce));
}

void GrayClassification::displayOnceTestHandler()
{
    QLOG_DEBUG() << "GrayClassification::displayOnceTestHandler";
    for (XStruct::ToolData *record : prepareRunRecords(true, writeBackStep()))
        sendTest(*record, order(XEnum::OrderKey::AlgorTemplateDisplayOnce));
}

void GrayClassification::cycleTestHandler()
{
    QLOG_DEBUG() << "GrayClassification::cycleTestHandler";
    if (offline_test_mode)
        offlineCycleTestRun();
    else
        cycleTestRequest();
}

void GrayClassification::cycleTestRequest()
{
    for (XStruct::ToolData *record : prepareRunRecords(true, writeBackStep()))
        sendTest(*record, order(XEnum::OrderKey::AlgorTemplateSourceCycle));
}

void GrayClassification::offlineOnceTestRequest(const OfflineImageInfo &image)
{
    QLOG_DEBUG() << "GrayClassification::offlineOnceTestRequest";
    if (!prepareSingleTestRecord(writeBackStep()))
        return;
    QLOG_INFO() << "Start request:" << image.imageId;
    sendOfflineTest(current_tool_data, image, true);
}

void GrayClassification::updateToolResult(QJsonObject result)
{
    Q_UNUSED(result)
    QLOG_DEBUG() << "updateToolResult";
    if (config() && config()->getRunningState() == int(XEnum::RunState::Cycle))
        return;
    if (!imagePage() || !imagePage()->imageView())
        return;
    previewFeatureMask(m_greySlider->minValue(), m_greySlider->maxValue(), ui->radioButton_reverse_flag->isChecked());
}

void GrayClassification::showJudgeResult(int score)
{
    Q_UNUSED(score)
    QLOG_DEBUG() << "GrayClassification::showJudgeResult";
    onOfflineOnceTestFinished();
}
