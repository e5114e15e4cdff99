// The IO output lines of the output step: mirrored from the format page, checked, written into the project.
#include "output/mzoutputmidware.h"

#include "model/configdata.h"
#include "outputmodel/optionlist.h"
#include "workspace/deviceworkspace.h"

#include "core/logger.h"

namespace om = dravel::om;

namespace {

// Carries the settings of the three IO output lines from the format page into the hardware
// settings. applyIoItem mirrors one edited line into m_hardWare; collectIoSettings starts from
// that mirror and then overwrites its lines with what the page displays. commitOutputSettings
// writes the result into the current project before saveSettings stores the rest.
// validateIoOutputs puts its questions to m_configData and reports the first failure through
// showError.
constexpr int lineCount = 3;

bool isLineIndex(int index)
{
    return index >= 0 && index < lineCount;
}

// The texts the sensor reads for the two conditions that are not states.
QString conditionKey(const std::string &displayed)
{
    // Any other text passes through unchanged, so "OFF" stays "OFF". A new condition whose
    // displayed text differs from its key needs its own branch here.
    if (displayed == "通讯触发")
        return QStringLiteral("CommuniTrigger");
    if (displayed == "方案运行")
        return QStringLiteral("ProjectRunning");
    return QString::fromStdString(displayed);
}

} // namespace

QString MZOutputMidWare::projectUuid()
{
    return m_configData->currentProjectConfig().Uuid;
}

void MZOutputMidWare::showError(const QString &text)
{
    // Without a device widget there is nowhere to show the text, and it is dropped.
    if (m_equipment)
        m_equipment->showToast(ToastLevels::Error, text, 3000);
}

// Two indexes are at work: the checked entry of outputIndex picks the line written to, and
// curIndex picks the entry of item.data that is read.
void MZOutputMidWare::applyIoItem(HardWareData &hw, om::IOItem item)
{
    const int index = om::firstCheckedIndex(item.outputIndex);
    hw.CurrentOutlineIndex = index;
    hw.OutlineEnable = item.used;
    // The selection and the enable flag are already stored by now; an index outside 0 to 2 leaves
    // only the line settings untouched.
    if (!isLineIndex(index) || !isLineIndex(item.curIndex))
        return;
    OutLineData &line = hw.OutLine[static_cast<size_t>(index)];
    const om::IOLineData &source = item.data[static_cast<size_t>(item.curIndex)];
    line.Duration = source.duration;
    line.DelayDuration = source.delay;
    line.ActiveLevelType = om::firstCheckedIndex(source.validVolt);
    line.OutputConditionType = om::firstCheckedIndex(source.outputCond);
    line.OutputConditionText = QString::fromStdString(om::firstCheckedName(source.outputCond));
    const QString trigger = QString::fromStdString(source.outputTriggerString);
    QString error;
    const int result = m_configData->checkOutputTriggerString(trigger, projectUuid(), error);
    QLOG_DEBUG() << "output trigger string" << trigger << "check:" << result;
    if (result != 0) {
        if (!m_equipment)
            return;
        showError(error);
    }
    line.OutputTriggerString = trigger;
    line.DurationEnable = source.durationEnable;
    line.DelayDurationEnable = source.delayDurationEnable;
}

// Returns true at once when the IO output is not used. Otherwise the trigger strings of all lines
// are checked before any line is checked for conflicts, and the first failure ends the run, so at
// most one message appears.
bool MZOutputMidWare::validateIoOutputs()
{
    const om::IOItem &io = m_ctrlPtr->displayFormatView().data().ioItem;
    if (!io.used)
        return true;
    for (int i = 0; i < lineCount; ++i) {
        const om::IOLineData &line = io.data[static_cast<size_t>(i)];
        // Only a communication-triggered line depends on its trigger string; the text of other
        // lines may be anything.
        if (om::firstCheckedName(line.outputCond) != "通讯触发")
            continue;
        QString error;
        if (m_configData->checkOutputTriggerString(QString::fromStdString(line.outputTriggerString), projectUuid(),
                                                   error)
            != 0) {
            showError(error);
            return false;
        }
    }
    for (int i = 0; i < lineCount; ++i) {
        if (om::firstCheckedName(io.data[static_cast<size_t>(i)].outputCond) == "OFF")
            continue;
        QString error;
        if (m_configData->checkIoOutConflict(i, projectUuid(), error) != 0) {
            showError(error);
            return false;
        }
    }
    return true;
}

bool MZOutputMidWare::commitOutputSettings()
{
    if (!m_equipment)
        return false;
    validateIoOutputs();
    collectIoSettings(m_configData->currentProjectConfig().HardWare);
    saveSettings();
    return true;
}

void MZOutputMidWare::collectIoSettings(HardWareData &out)
{
    out.OutlineEnable = m_hardWare.OutlineEnable;
    out.CurrentOutlineIndex = m_hardWare.CurrentOutlineIndex;
    // Copied whole first, so a line field that the loop below does not set keeps its value from
    // m_hardWare.
    out.OutLine = m_hardWare.OutLine;
    const om::IOItem io = m_ctrlPtr->displayFormatView().data().ioItem;
    for (int i = 0; i < lineCount; ++i) {
        const om::IOLineData &source = io.data[static_cast<size_t>(i)];
        OutLineData &line = out.OutLine[static_cast<size_t>(i)];
        line.Duration = source.duration;
        line.DelayDuration = source.delay;
        line.ActiveLevelType = om::firstCheckedIndex(source.validVolt);
        line.OutputConditionType = om::firstCheckedIndex(source.outputCond);
        line.OutputConditionText = conditionKey(om::firstCheckedName(source.outputCond));
        line.OutputTriggerString = QString::fromStdString(source.outputTriggerString);
        line.DurationEnable = source.durationEnable;
        line.DelayDurationEnable = source.delayDurationEnable;
    }
}
