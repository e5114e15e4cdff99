// The output step's test buttons: each runs the project once on the sensor and waits for the answer.
#include "output/mzoutputmidware.h"

#include "output/outputrunner.h"

#include "model/xenum_messages.h"

#include "core/logger.h"

namespace om = dravel::om;

// Each slot hands its run to m_runner, which does the sending and the waiting. The plain run first
// sends the edited configuration, so that the sensor has it before it runs. The tests pass their
// kind, and number sorting also its data, while the transform passes a send step and a reply step.
void MZOutputMidWare::slotTestRunOnce(bool)
{
    applyOutputConfiguration();
    m_runner->runPlainOnce();
}

void MZOutputMidWare::slotMeasureRunOnce()
{
    m_runner->runTestOnce(OutputTestKind::Measure, om::NumberSortingData());
}

void MZOutputMidWare::slotCompensationRunOnce()
{
    m_runner->runTestOnce(OutputTestKind::Compensation, om::NumberSortingData());
}

void MZOutputMidWare::slotCompensationTransformRunOnce()
{
    m_runner->runTestOnce(OutputTestKind::CompensationTransform, om::NumberSortingData());
}

void MZOutputMidWare::slotNumberSortingRunOnce(om::NumberSortingData data)
{
    m_runner->runTestOnce(OutputTestKind::NumberSorting, data);
}

void MZOutputMidWare::slotTransformOnce()
{
    const om::FormatViewData data = m_runner->collectEditedFormat();
    const QString refusal = transformRefusal(data.compensationTransformData);
    // Must come before the log lines, which index three sources and three template position values
    // without a check of their own.
    if (!refusal.isEmpty()) {
        m_runner->showRunMessage(refusal);
        return;
    }
    const om::CompensationTransformData &inputs = data.compensationTransformData;
    const std::vector<om::CompensationSourceDataItem> &sources = inputs.compensationSourceDataItemList;
    QLOG_DEBUG() << sources[0].value << sources[1].value << sources[2].value;
    QLOG_DEBUG() << inputs.visualTeachingData.x << inputs.visualTeachingData.y << inputs.visualTeachingData.rz;
    QLOG_DEBUG() << inputs.templatePos[0] << inputs.templatePos[1] << inputs.templatePos[2];
    // The send step captures the edited data by value, so it works on the state checked here and
    // does not depend on this local still existing.
    m_runner->waitForRun(
        XEnum::toQString(XEnum::OrderKey::CompensationTransform),
        XEnum::toQString(XEnum::OrderKey::CompensationTransform), [this, data] { sendCompensationTransform(data); },
        [this](const QJsonObject &content) { onCompensationTransformReply(content); });
}
